#pragma once

namespace Engine {

/// A component that has a say in how much room layout groups and size fitters give its node. Room is handed out in
/// three rounds: the minimum, then up to the preferred size, and what is left in proportion to the flexible shares.
///
/// Heights are asked for once the widths are in place. Whoever changes an answer calls `Layout::MarkDirty`.
class ILayoutElement {
public:
    /// Like any negative answer, this leaves the matter to the node's other elements.
    static constexpr float kUnset = -1;

    virtual ~ILayoutElement() = default;

    virtual float MinWidth() const { return kUnset; }
    virtual float PreferredWidth() const { return kUnset; }
    virtual float FlexibleWidth() const { return kUnset; }
    virtual float MinHeight() const { return kUnset; }
    virtual float PreferredHeight() const { return kUnset; }
    virtual float FlexibleHeight() const { return kUnset; }

    /// Of the answers on one node those of the highest priority count, and of these the largest.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
