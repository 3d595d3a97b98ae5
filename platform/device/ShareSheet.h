#pragma once
// The native share sheet: a share request gets an optional subject and a text, then opens
// the sheet. The current sheet is an engine registry. On the desktop the text goes to the
// clipboard while a window runs (the log says what was shared without one), and a toast
// says so.
//
//     engine::ShareRequest().SetSubject("Score").SetText("I reached level 12").Open();
#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceRegistry.h"

namespace engine {

struct ShareContent {
    std::string subject;  // empty: none was set
    std::string text;
    friend bool operator==(const ShareContent&, const ShareContent&) = default;
};

class DesktopShareSheet;

// The registry's default is the desktop sheet.
class ShareSheet : public DeviceRegistry<ShareSheet, DesktopShareSheet> {
public:
    virtual ~ShareSheet() = default;
    virtual void Open(const ShareContent& content) = 0;
};

class ShareRequest {
public:
    ShareRequest& SetSubject(std::string subject);
    ShareRequest& SetText(std::string text);
    // Opens the current sheet with what was set.
    void Open() const;

private:
    ShareContent content_;
};

class DesktopShareSheet final : public ShareSheet {
public:
    void Open(const ShareContent& content) override;
};

// Keeps what each opening shared.
class ShareRecorder final : public ShareSheet {
public:
    void Open(const ShareContent& content) override { opened_.push_back(content); }
    const std::vector<ShareContent>& Opened() const { return opened_; }

private:
    std::vector<ShareContent> opened_;
};

DROPSTEP_DEVICE_SLOT_DECLARATION(ShareSheet, DesktopShareSheet);

}  // namespace engine
