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

#include "engine/random.h"

namespace game {

namespace random_bag_detail {
// Forward Fisher-Yates on the engine's global generator: n - 1 draws for
// n >= 2 elements, none for fewer. The same steps as the collection
// utilities' shuffle, so a bag and a shuffled list draw alike.
template <class T>
void Shuffle(std::vector<T>& list) {
    const auto count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count - 1; ++i) {
        const int32_t j = engine::Random::Range(i, count);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}
}  // namespace random_bag_detail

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
        random_bag_detail::Shuffle(elements);
        n = 0;
    }

    size_t Count() const { return elements.size(); }

private:
    std::vector<T> elements;
    // Elements drawn since the last shuffle.
    int32_t n = 0;
};

}  // namespace game
