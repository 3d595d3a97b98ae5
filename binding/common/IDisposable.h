#pragma once
// The disposable contract: an object lets go of what it holds and raises what that implies.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.

namespace Tether::Common {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Tether::Common
