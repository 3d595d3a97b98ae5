/*
 * Rewrites the application id inside an Android manifest held as a text document. Generate checks
 * its two authored fields, passes the document's text through RewriteManifest and stores the
 * result back. RewriteManifest builds a fresh element, escaped first for XML and then for the
 * regex replacement syntax, and puts it in place of the matching one.
 */
#include "services/device/SetupAndroidAdwick.h"

#include <regex>

#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"

namespace Corvane {

DROPSTEP_REFLECT_CLASS(SetupAndroidAdwick, "Corvane.SetupAndroidAdwick", engine::Component) {
    type.Authored<&SetupAndroidAdwick::AndroidAdwickAppId>("AndroidAdwickAppId")
        .Authored<&SetupAndroidAdwick::MainAndroidManefest>("MainAndroidManefest")
        .Method<&SetupAndroidAdwick::Generate>("Generate");
}

namespace {

// The value stops at its closing quote, so a second element on the same line stays whole.
const std::regex& ApplicationIdElement() {
    // The match is literal in attribute order and spacing; text without such an element comes back
    // from the rewrite unchanged. Being static, the pattern is compiled once.
    static const std::regex element(
        R"re(<meta-data android:name="com\.adwick\.android\.ads\.APPLICATION_ID" android:value="([^"]*)"/>)re");
    return element;
}

// Works one character at a time, so the ampersand of an entity just written is not escaped again.
// Escaping the quote also keeps the written value matchable by ApplicationIdElement, which ends a
// value at the first quote.
std::string XmlAttributeText(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// A "$" in the replacement stays text instead of naming a matched group.
std::string LiteralReplacement(const std::string& text) {
    std::string literal;
    // In a regex replacement "$$" yields one "$"; left single, an id containing "$1" would paste
    // the old value in.
    for (const char c : text) literal += c == '$' ? std::string("$$") : std::string(1, c);
    return literal;
}

}  // namespace

std::string SetupAndroidAdwick::RewriteManifest(const std::string& manifest, const std::string& appId) {
    const std::string element = "<meta-data android:name=\"com.adwick.android.ads.APPLICATION_ID\" android:value=\"" +
                                XmlAttributeText(appId) + "\"/>";
    return std::regex_replace(manifest, ApplicationIdElement(), LiteralReplacement(element));
}

void SetupAndroidAdwick::Generate() {
    // Both checks come before SetText, so a failed run leaves the document as it was.
    if (AndroidAdwickAppId.empty()) throw engine::InvalidOperationError("Android Adwick App ID is empty!");
    if (!MainAndroidManefest) throw engine::ArgumentMissingError("SetupAndroidAdwick has no MainAndroidManefest");
    MainAndroidManefest->SetText(RewriteManifest(MainAndroidManefest->Text(), AndroidAdwickAppId));
}

}  // namespace Corvane
