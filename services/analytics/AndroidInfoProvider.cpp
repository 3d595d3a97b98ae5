/*
 * Obtains the Java info object once, in the constructor, and keeps it in socialObject. Text and
 * Long then call it by method name and differ only in the result type they ask for.
 */
#include "services/analytics/AndroidInfoProvider.h"

#include "platform/device/JavaBridge.h"

namespace Vesper {

const std::string AndroidInfoProvider::VESPER_SOCIAL_JAVA_CLASS = "vesper.social.Social";

namespace {

engine::JavaObjectRef CreateInfoObject() {
    using engine::JavaBridge;
    using engine::JavaObjectRef;
    const auto player = JavaBridge::FindClass(JavaBridge::PlayerClass);
    const JavaObjectRef activity = player->GetStatic<JavaObjectRef>("currentActivity");
    const JavaObjectRef context =
        engine::Deref(activity, player->Name(), "currentActivity").Call<JavaObjectRef>("getApplicationContext");
    const auto social = JavaBridge::FindClass(AndroidInfoProvider::VESPER_SOCIAL_JAVA_CLASS);
    JavaObjectRef info = social->CallStatic<JavaObjectRef>("create", context);
    // Called for its check alone, with the result unused: Text and Long later go through
    // socialObject without a check of their own.
    engine::Deref(info, social->Name(), "create");
    return info;
}

}  // namespace

AndroidInfoProvider::AndroidInfoProvider() : socialObject(CreateInfoObject()) {}

std::string AndroidInfoProvider::Text(const char* method) const { return socialObject->Call<std::string>(method); }

std::int64_t AndroidInfoProvider::Long(const char* method) const { return socialObject->Call<std::int64_t>(method); }

}  // namespace Vesper
