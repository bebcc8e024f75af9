#pragma once
// List helpers for the whole game: random pick and shuffle on the engine's
// global generator, first/middle/last element, searches by a condition and
// averages. An empty list answers the element type's default value (an
// empty handle for references, zero for numbers).
//
// "Indexed list" means anything with size() and operator[] (std::vector,
// std::array, std::span); "sequence" anything a range-for walks.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"

namespace game {

class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    template <class List>
    using Element = std::remove_cvref_t<decltype(std::declval<const List&>()[0])>;

    // One draw from [0, count); no draw at all for an empty list.
    template <class List>
    static Element<List> PickRandom(const List& list) {
        if (list.size() == 0) return Element<List>{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
    }

    template <class List, class Match>
    static Element<List> PickRandomWithCondition(const List& list, Match match) {
        return PickRandom(FindAll(list, match));
    }

    template <class List>
    static Element<List> FirstElement(const List& list) {
        return list.size() == 0 ? Element<List>{} : list[0];
    }

    template <class List>
    static Element<List> LastElement(const List& list) {
        return list.size() == 0 ? Element<List>{} : list[list.size() - 1];
    }

    // The lower of the two middle elements for an even count.
    template <class List>
    static Element<List> MiddleElement(const List& list) {
        return list.size() == 0 ? Element<List>{} : list[(list.size() - 1) / 2];
    }

    template <class List, class Match>
    static Element<List> FindWithCondition(const List& array, Match match) {
        for (size_t i = 0; i < array.size(); ++i)
            if (match(array[i])) return array[i];
        return Element<List>{};
    }

    template <class List, class Match>
    static Element<List> FindLast(const List& array, Match match) {
        for (size_t i = array.size(); i-- > 0;)
            if (match(array[i])) return array[i];
        return Element<List>{};
    }

    template <class List, class Match>
    static std::vector<Element<List>> FindAll(const List& originalList, Match match) {
        std::vector<Element<List>> found;
        for (size_t i = 0; i < originalList.size(); ++i)
            if (match(originalList[i])) found.push_back(originalList[i]);
        return found;
    }

    template <class List, class Match>
    static bool ForAll(const List& array, Match match) {
        for (size_t i = 0; i < array.size(); ++i)
            if (!match(array[i])) return false;
        return true;
    }

    // Forward Fisher-Yates: n - 1 draws for n >= 2 elements, none below that.
    // RandomBag relies on the number and order of the draws.
    template <class List>
    static void Shuffle(List& list) {
        const size_t count = list.size();
        for (size_t i = 0; i + 1 < count; ++i) {
            auto j = static_cast<size_t>(
                engine::Random::Range(static_cast<int32_t>(i), static_cast<int32_t>(count)));
            auto atJ = list[j];
            auto atI = list[i];
            list[i] = std::move(atJ);
            list[j] = std::move(atI);
        }
    }

    // Drops elements from the end until at most maxItems are left.
    template <class List>
    static void ReduceList(List& list, size_t maxItems) {
        while (list.size() > maxItems) list.pop_back();
    }

    template <class Sequence>
    static auto ToList(const Sequence& array) {
        using T = std::remove_cvref_t<decltype(*std::begin(array))>;
        return std::vector<T>(std::begin(array), std::end(array));
    }

    // True when it appended; an equal element already in the list keeps it out.
    template <class T, class U>
    static bool AddUnique(std::vector<T>& list, U&& element) {
        for (const T& existing : list)
            if (existing == element) return false;
        list.push_back(std::forward<U>(element));
        return true;
    }

    // Sum over count: an empty sequence is 0 / 0, not-a-number.
    template <class Sequence>
        requires std::is_same_v<std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>, float>
    static float Mean(const Sequence& collection) {
        float sum = 0.0f;
        float count = 0.0f;
        for (float value : collection) {
            sum += value;
            count += 1.0f;
        }
        return sum / count;
    }

    template <class Sequence>
        requires std::is_same_v<std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>,
                                engine::Vector3>
    static engine::Vector3 Mean(const Sequence& collection) {
        engine::Vector3 sum(0.0f);
        float count = 0.0f;
        for (const engine::Vector3& value : collection) {
            sum += value;
            count += 1.0f;
        }
        return sum / count;
    }
};

}  // namespace game
