#pragma once
// Runs layouts. Marking a rect dirty queues the topmost layout above it (a
// group's size can depend on its children's), and the UI rebuilds the
// queued roots once per frame after LateUpdate and before a dispatch of
// touches; ForceRebuildLayoutImmediate does it at once.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Asks the elements of the subtree bottom up and runs its controllers top
    // down, horizontally then vertically.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
