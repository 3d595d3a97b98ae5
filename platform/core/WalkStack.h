#pragma once
// The stack of a hierarchy walk. Its first entries live inline, so walking a shallow subtree
// (the common case, every frame) allocates nothing, while a deep one still needs no recursion.
#include <cstddef>
#include <vector>

namespace engine {

template <class T, std::size_t kInline = 16> class WalkStack {
public:
    bool Empty() const { return size_ == 0 && spill_.empty(); }
    void Push(T value) {
        if (spill_.empty() && size_ < kInline)
            inline_[size_++] = value;
        else
            spill_.push_back(value);  // above every inline entry
    }
    T& Top() { return spill_.empty() ? inline_[size_ - 1] : spill_.back(); }
    T Pop() {
        if (!spill_.empty()) {
            T value = spill_.back();
            spill_.pop_back();
            return value;
        }
        return inline_[--size_];
    }

private:
    T inline_[kInline];
    std::size_t size_ = 0;
    std::vector<T> spill_;
};

}  // namespace engine
