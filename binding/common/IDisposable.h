#pragma once
// The disposable contract: an object lets go of what it holds and raises what that implies.

namespace Tether::Common {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tether::Common
