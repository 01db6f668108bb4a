#pragma once

#include "engine/layout/GridLayoutGroup.h"
#include "events/Namespaces.h"

namespace UI {

/// A grid whose last line, when it is not full, is aligned on its own: centred under centred rows, for instance.
class FlexibleAlignedGridLayoutGroup final : public GridLayoutGroup {
private:
    int AlignedLineLength(int filled, int /*full*/) const override { return filled; }
};

}  // namespace UI
