#pragma once
// A counter of nested notification blocks. Enter() opens a block, Dispose() closes one; the
// counter is busy while any block is open.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>

namespace Tether::Controls {

class Reentrant {
public:
    void Enter() { ++count; }
    void Dispose() { --count; }
    bool Busy() const { return count > 0; }

    // Closes the block it was made for when it goes out of scope, also on an error.
    class Block {
    public:
        explicit Block(Reentrant& counter) : counter_(&counter) {}
        ~Block() {
            if (counter_) counter_->Dispose();
        }
        Block(Block&& other) noexcept : counter_(other.counter_) { other.counter_ = nullptr; }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        Block& operator=(Block&&) = delete;

    private:
        Reentrant* counter_;
    };

private:
    std::int32_t count = 0;
};

}  // namespace Tether::Controls
