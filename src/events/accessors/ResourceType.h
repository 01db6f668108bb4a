#pragma once

#include "events/Namespaces.h"

namespace Utility {

enum class ResourceType { None, Gold, Energy, Experience, Diamond };

/// `Rewarded` is paid by watching an ad. The value 1 is no way of paying.
enum class PaymentType { Free = 0, Gold = 2, Diamond = 3, Rewarded = 4 };

}  // namespace Utility
