#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"

/// Small operations on numbers, texts and the interface. The namespace goes on in ValueCopies.h, TransformSetters.h
/// and Sequences.h.
namespace OrrinCommon::Helpers {

/// The nearest multiple of 5. A negative number stays as it is.
int RoundTo5(int value);
/// Drops the fraction first, so 2.9 gives 0.
int RoundTo5(float value);

/// A blank before every capital from A to Z, and none at the ends: "ItemChain" gives "Item Chain".
std::string SplitCamelCase(std::string_view text);

/// The first run of digits, without any sign. Throws `std::invalid_argument` when there is none, and
/// `std::out_of_range` when it does not fit.
int ExtractInt(std::string_view text);

/// Ignores a change that is too small to see.
void SetColor(Graphic& image, const Color& color);

/// The local position to give the view's content so that this child of it shows. It settles the layout first.
Vec2 GetPositionToBringChildIntoView(const ScrollView& view, const RectTransform& child);

}  // namespace OrrinCommon::Helpers
