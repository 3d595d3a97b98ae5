#pragma once
// Finds the bindings of the loaded scenes that do not resolve: value bindings (and the
// endpoints of data contexts, items and content controls), event bindings, and any endpoint
// another library checks through CheckEndpoint (style bindings). Each failure names the
// scene object's path, the component, the member path and the reason.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"

namespace Tether::Diagnostics {

struct BindingFailure {
    std::string objectPath;  // "Root/Panel/Label"
    std::string component;   // the full type name of the component holding the binding
    std::string memberPath;  // which endpoint, and its path
    std::string reason;
};

// The slash-separated names from the root to the object.
std::string ObjectPath(const engine::SceneObject& object);

// Why a value binding's endpoint does not resolve now; empty when it does (or when a step
// on the way holds none, which is data not yet present rather than a fault).
std::string ExplainEndpoint(const DataBinding::BindingEndpoint& endpoint);

class BindingReport {
public:
    // Checks one component: the binding components this library knows, plus the extra checks.
    using Check = std::function<void(const engine::Component&, BindingReport&)>;

    explicit BindingReport(std::vector<Check> extraChecks = {}) : extraChecks_(std::move(extraChecks)) {}

    // Every component on objects active in the loaded scenes.
    void CheckLoadedScenes();
    void CheckComponent(const engine::Component& component);
    // Records a failure when the endpoint does not resolve; counts it as checked either way.
    void CheckEndpoint(const engine::Component& owner, const std::string& which,
                       const DataBinding::BindingEndpoint* endpoint);
    void Fail(const engine::Component& owner, std::string memberPath, std::string reason);
    void CountChecked() { ++checked_; }

    const std::vector<BindingFailure>& Failures() const { return failures_; }
    int Checked() const { return checked_; }
    // One line per failure, then a summary line.
    void Print(std::ostream& out) const;

private:
    void CheckEventBinding(const engine::Component& owner);

    std::vector<Check> extraChecks_;
    std::vector<BindingFailure> failures_;
    int checked_ = 0;
};

}  // namespace Tether::Diagnostics
