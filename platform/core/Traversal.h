#pragma once
// Words for walking the hierarchy: whether inactive objects are visited, and whether a
// visitor wants the walk to go on.
namespace engine {

enum class IncludeInactive : bool { No, Yes };

enum class IterationDecision : bool { Continue, Break };

}  // namespace engine
