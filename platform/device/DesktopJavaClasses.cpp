/*
 * Builds the Java-like classes and objects the desktop offers in place of a phone's. The player
 * class holds one activity, from which callers reach the application context and the vibrator. The
 * social class is a factory whose info objects report device facts and installation identifiers.
 * Methods are registered under a name and a list of argument kinds, and their lambdas forward to
 * the device services, so the objects themselves hold little state.
 */
#include "platform/device/DesktopJavaClasses.h"

#include "platform/device/DeviceFacts.h"
#include "platform/device/Haptics.h"
#include "platform/device/InstallationIds.h"
#include "platform/device/JavaBridge.h"

namespace engine {

namespace {

using Arguments = std::span<const JavaValue>;
using Kinds = std::vector<JavaKind>;

// What a vibration call without a duration lasts.
constexpr std::int64_t kDefaultVibrationMs = 250;

// A method with no result: Java's void.
template <class Action> JavaFunction Void(Action action) {
    return [action](Arguments a) {
        action(a);
        return JavaValue();
    };
}

// The overloads of "vibrate" differ only by their listed kinds, and each std::get must name the
// type belonging to the kind at that position. Change the two together, since std::get throws when
// the argument holds another type.
JavaObjectRef MakeVibrator() {
    auto vibrator = std::make_shared<JavaObject>("dropstep.device.Vibrator");
    vibrator->Method("vibrate", {}, Void([](Arguments) { Haptics::Vibrate(kDefaultVibrationMs); }))
        .Method("vibrate", {JavaKind::Long}, Void([](Arguments a) { Haptics::Vibrate(std::get<std::int64_t>(a[0])); }))
        .Method("vibrate", {JavaKind::LongArray, JavaKind::Int}, Void([](Arguments a) {
                    Haptics::Vibrate(std::get<JavaLongArray>(a[0]), std::get<std::int32_t>(a[1]));
                }))
        .Method("cancel", {}, Void([](Arguments) { Haptics::Cancel(); }));
    return vibrator;
}

// The context and vibrator are created once and captured by the lambdas, which share ownership.
// Repeated calls therefore hand back the same objects for as long as the activity lives.
JavaObjectRef MakeActivity() {
    auto context = std::make_shared<JavaObject>("dropstep.engine.ApplicationContext");
    auto vibrator = MakeVibrator();
    auto activity = std::make_shared<JavaObject>("dropstep.engine.PlayerActivity");
    activity->Method("getApplicationContext", {}, [context](Arguments) { return JavaValue(context); })
        .Method("getSystemService", {JavaKind::String}, [vibrator](Arguments a) {
            // Uses get_if because the argument may not hold a string, for instance when it is
            // null. That case and every service name other than "vibrator" give an empty
            // JavaValue.
            const auto* name = std::get_if<std::string>(&a[0]);
            return name && *name == "vibrator" ? JavaValue(vibrator) : JavaValue();
        });
    return activity;
}

// The function is a template argument, so the lambda captures nothing and calls it anew on each
// use. The function's return type decides the kind of the JavaValue: text for std::string, a
// number for std::int64_t.
template <auto Fact> JavaFunction Reports() {
    return [](Arguments) { return JavaValue(Fact()); };
}

std::string AttributionId() { return InstallationIds::Get(InstallationIds::AttributionKey); }
std::string AdvertiserId() { return InstallationIds::Get(InstallationIds::AdvertisingKey); }
// These two answers are fixed text and do not depend on the machine.
std::string ExtInfoVersion() { return "vs1"; }
std::string CarrierName() { return "none"; }

// The info object: one getter per fact, each read when asked.
JavaObjectRef MakeSocialInfo() {
    namespace facts = device_facts;
    auto info = std::make_shared<JavaObject>("vesper.social.Social");
    info->Method("getAttribution", {}, Reports<&AttributionId>())
        .Method("getAdvertiserId", {}, Reports<&AdvertiserId>())
        .Method("getAppPkgName", {}, Reports<&facts::PackageName>())
        .Method("getPkgVerCode", {}, Reports<&facts::VersionCode>())
        .Method("getPkgInfoVerName", {}, Reports<&facts::VersionName>())
        .Method("getExtInfoVer", {}, Reports<&ExtInfoVersion>())
        .Method("getOsVersion", {}, Reports<&facts::OsVersion>())
        .Method("getDevModelName", {}, Reports<&facts::MachineModel>())
        .Method("getLocale", {}, Reports<&facts::Locale>())
        .Method("getDevTimezoneAbv", {}, Reports<&facts::TimeZoneAbbreviation>())
        .Method("getCarrierName", {}, Reports<&CarrierName>())
        .Method("getScreenWidth", {}, Reports<&facts::ScreenWidth>())
        .Method("getScreenHeight", {}, Reports<&facts::ScreenHeight>())
        .Method("getScreenDensity", {}, Reports<&facts::ScreenDensity>())
        .Method("getCpuCores", {}, Reports<&facts::CpuCores>())
        .Method("getExtStorageSize", {}, Reports<&facts::StorageSize>())
        .Method("getAvlStorageSize", {}, Reports<&facts::AvailableStorage>())
        .Method("getDevTimezone", {}, Reports<&facts::TimeZoneId>());
    return info;
}

std::shared_ptr<JavaClass> MakeSocialClass() {
    auto social = std::make_shared<JavaClass>("vesper.social.Social");
    social->StaticMethod("create", {JavaKind::Object}, [](Arguments a) {
        // The context is required but otherwise unused; a null one raises a JavaError instead of
        // returning an object.
        if (KindOf(a[0]) == JavaKind::None) throw JavaError("vesper.social.Social.create: the context is null");
        // Each call builds a new info object, unlike the activity, which is shared.
        return JavaValue(MakeSocialInfo());
    });
    return social;
}

}  // namespace

std::vector<std::shared_ptr<JavaClass>> DesktopJavaClasses() {
    auto player = std::make_shared<JavaClass>(std::string(JavaBridge::PlayerClass));
    // The activity is made here, once per call of this function, and kept in the static field.
    player->StaticField("currentActivity", MakeActivity());
    return {std::move(player), MakeSocialClass()};
}

}  // namespace engine
