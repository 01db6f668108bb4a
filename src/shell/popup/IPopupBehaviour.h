#pragma once

#include "events/records/InterfaceEvents.h"

namespace UI {

/// A popup T: it listens for `ShowPopupEvent<T>`, fills its node from the content, and hands that to `Popup::Show`.
template <class T>
class IPopupBehaviour {
public:
    virtual ~IPopupBehaviour() = default;
    virtual void OnPopupShow(Shop::ShowPopupEvent<T>& evt) = 0;
};

}  // namespace UI
