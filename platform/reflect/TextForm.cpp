/*
 * Writes values as text through one atomically held formatter, so it can be replaced while other
 * threads format; passing null restores InvariantText.
 */
#include "platform/reflect/TextForm.h"

#include <atomic>

namespace engine::reflect {

namespace {
std::string InvariantText(const Value& value) { return value.ToString(); }
std::atomic<TextFormatter> g_formatter{&InvariantText};
}  // namespace

std::string CultureText(const Value& value) { return g_formatter.load()(value); }

void SetCultureTextFormatter(TextFormatter formatter) { g_formatter.store(formatter ? formatter : &InvariantText); }

}  // namespace engine::reflect
