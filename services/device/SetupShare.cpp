/*
 * Builds a share request from a text and the authored Android link and opens the native share
 * sheet. Callers reach the component through Instance, which remembers the one it found.
 */
#include "services/device/SetupShare.h"

#include "platform/core/Errors.h"
#include "platform/core/Objects.h"
#include "platform/device/ShareSheet.h"
#include "platform/reflect/Registration.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(SetupShare, "Marlstone.Examples.SetupShare", engine::Component) {
    type.Authored<&SetupShare::android_short_store_link>("android_short_store_link")
        .Authored<&SetupShare::ios_short_store_link>("ios_short_store_link")
        .Method<&SetupShare::ShareText>("ShareText");
}

engine::Ref<SetupShare> SetupShare::_instance;

engine::Ref<SetupShare> SetupShare::Instance() {
    // Only a successful search is remembered; while nothing is found, each call searches the
    // scenes again.
    if (!_instance) _instance = engine::FindFirstInScenes<SetupShare>();
    return _instance;
}

void SetupShare::OnFirstFrame() {
    if (android_short_store_link.empty()) throw engine::InvalidOperationError("No Android short store link");
}

void SetupShare::ShareText(const std::string& text, const std::string& subject) {
    const std::string link = " " + android_short_store_link;
    engine::ShareRequest request;
    // An empty subject is never passed on, so the request keeps its own default.
    if (!subject.empty()) request.SetSubject(subject);
    request.SetText(text + " \n" + link);
    request.Open();
}

}  // namespace Marlstone::Examples
