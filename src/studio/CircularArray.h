#pragma once
// A fixed-size array read through a rotating offset: element i is storage index
// (i + offset) mod capacity, with a true modulo so negative indices and rotations wrap too.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace OmbrelStudio::Common {

template <class T>
class CircularArray {
public:
    explicit CircularArray(int capacity) : capacity_(capacity) {
        if (capacity <= 0) throw std::invalid_argument("CircularArray needs a capacity above 0");
        array_.resize(static_cast<size_t>(capacity));
    }

    T& operator[](int i) { return array_[StorageIndex(i)]; }
    const T& operator[](int i) const { return array_[StorageIndex(i)]; }

    void Rotate(int c) { offset_ = Mod(static_cast<int64_t>(offset_) + c); }
    void RotateRight(int c) { Rotate(c); }
    void RotateLeft(int c) { offset_ = Mod(static_cast<int64_t>(offset_) - c); }

    // In storage order, not rotated.
    template <class F>
    void ForEach(F&& action) {
        for (T& element : array_) action(element);
    }
    int Capacity() const { return capacity_; }
    int32_t offset() const { return offset_; }

private:
    size_t StorageIndex(int i) const { return static_cast<size_t>(Mod(static_cast<int64_t>(i) + offset_)); }
    int32_t Mod(int64_t x) const {
        const int64_t m = x % capacity_;
        return static_cast<int32_t>(m < 0 ? m + capacity_ : m);
    }

    std::vector<T> array_;
    int32_t offset_ = 0;
    int capacity_;
};

}  // namespace OmbrelStudio::Common
