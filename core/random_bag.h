#pragma once
// Draws the elements of a list in shuffled order without repeating one
// before all were drawn (colour palettes, emoji sprites, assistant names),
// then reshuffles. The cycles follow each other without a gap, so the last
// element of one cycle may come again first in the next.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/collection_extensions.h"

namespace game {


template <class T>
class RandomBag {
public:
    // The bag keeps its own copy of the elements.
    template <class Sequence>
    explicit RandomBag(const Sequence& givenElements)
        : elements(std::begin(givenElements), std::end(givenElements)) {
        Reset();
    }
    RandomBag(std::initializer_list<T> givenElements) : elements(givenElements) { Reset(); }

    // Throws std::out_of_range for a bag made from nothing: there is no
    // element to give, and no index may be read.
    T NextElement() {
        if (elements.empty()) throw std::out_of_range("A RandomBag made from an empty list has nothing to draw.");
        if (n >= static_cast<int32_t>(elements.size())) Reset();
        return elements[static_cast<size_t>(n++)];
    }

    void Reset() {
        CollectionExtensions::Shuffle(elements);
        n = 0;
    }

    size_t Count() const { return elements.size(); }

private:
    std::vector<T> elements;
    // Elements drawn since the last shuffle.
    int32_t n = 0;
};

}  // namespace game
