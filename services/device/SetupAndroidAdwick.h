#pragma once
// An authoring command that puts the ad network's application id into the Android
// manifest: Generate rewrites the value of the application-id meta-data element in the
// manifest document and leaves the rest of the text as it was. `dropstep-edit run` writes
// the rewritten document back over its file. Nothing happens at run time.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"
#include "platform/serialize/TextDocument.h"

namespace Corvane {

class SetupAndroidAdwick : public engine::Component {
    DROPSTEP_OBJECT(SetupAndroidAdwick)
public:
    // Raises "Android Adwick App ID is empty!" without an id, ArgumentMissingError without a
    // manifest.
    void Generate();

    // The manifest text with the application id's value replaced; the id is written as XML
    // attribute text.
    static std::string RewriteManifest(const std::string& manifest, const std::string& appId);

private:
    std::string AndroidAdwickAppId;
    engine::Ref<engine::TextDocument> MainAndroidManefest;
};

}  // namespace Corvane
