/*
 * Builds the provider on demand behind a static pointer that owns it, so callers only borrow the
 * reference.
 */
#include "services/analytics/Social.h"

#include "services/analytics/AndroidInfoProvider.h"

namespace Vesper {

std::unique_ptr<IInfoProvider> Social::_infoProvider;

IInfoProvider& Social::infoProvider() {
    if (!_infoProvider) _infoProvider = std::make_unique<AndroidInfoProvider>();
    return *_infoProvider;
}

}  // namespace Vesper
