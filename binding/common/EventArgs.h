#pragma once
// The empty base of every event-argument record.

namespace Tether::Common {

class EventArgs {};

}  // namespace Tether::Common
