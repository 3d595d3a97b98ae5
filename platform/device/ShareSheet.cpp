/*
 * Collects a subject and a text, then hands both to whichever sheet is current. The desktop sheet
 * tries the clipboard and otherwise shows the text itself in a toast; both ways leave a log line.
 */
#include "platform/device/ShareSheet.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/device/Toast.h"

namespace engine {

DROPSTEP_DEVICE_SLOT(ShareSheet, DesktopShareSheet)

ShareRequest& ShareRequest::SetSubject(std::string subject) {
    content_.subject = std::move(subject);
    return *this;
}

ShareRequest& ShareRequest::SetText(std::string text) {
    content_.text = std::move(text);
    return *this;
}

void ShareRequest::Open() const { ShareSheet::Instance().Open(content_); }

void DesktopShareSheet::Open(const ShareContent& content) {
    const std::string subject = content.subject.empty() ? "" : " with the subject \"" + content.subject + "\"";
    // The clipboard belongs to SDL's video subsystem, hence the check first; SDL_SetClipboardText
    // returns 0 on success. The subject is not copied, only logged.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(content.text.c_str()) == 0) {
        Log::Info("Shared to the clipboard" + subject + ": \"" + content.text + "\"");
        Toast::Show("Copied to the clipboard");
        return;
    }
    Log::Info("Shared" + subject + " (no clipboard without a window): \"" + content.text + "\"");
    Toast::Show("Shared: " + content.text);
}

}  // namespace engine
