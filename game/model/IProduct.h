// IProduct.h — what stage resources and manufactures have in common: an id, an amount and
// a product type.
//
//   IProduct* p = planet.GetProduct(price.resourceId, price.type);
//   if (p && p->Value() >= price.value) ...
//
// Writing the value goes through the product's setter, which reports the change on its
// goal hub.
#pragma once

#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class IProduct {
public:
    virtual ~IProduct() = default;
    virtual int ID() const = 0;
    virtual const BigInt& Value() const = 0;
    virtual void SetValue(const BigInt& value) = 0;
    virtual ProductType Type() const = 0;
};

}  // namespace zaridid
