/*
 * Answers a shop's requests by itself, with no payment service behind it. Initialize and
 * InitiatePurchase only queue an answer, and SendAnswers delivers it to the listener, so no
 * callback runs inside the call that asked. Outside the sandbox the answers are refusals.
 */
#include "engine/services/store.h"

#include <algorithm>
#include <utility>

namespace engine {

std::string_view ToText(InitializationFailureReason reason)
{
    return reason == InitializationFailureReason::PurchasingUnavailable ? "PurchasingUnavailable"
                                                                        : "NoProductsAvailable";
}

std::string_view ToText(PurchaseFailureReason reason)
{
    return reason == PurchaseFailureReason::PurchasingUnavailable ? "PurchasingUnavailable" : "ProductUnavailable";
}

void Store::Initialize(Ref<IStoreListener> listener, StoreConfiguration configuration)
{
    listener_ = listener;
    if (sandbox_)
        products_ = std::move(configuration);
    // The products are looked at when the answer is sent, not now. The queued functions hold this,
    // so the Store must not move while they wait.
    answers_.emplace_back([this](IStoreListener& to) {
        if (!sandbox_)
            to.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        else if (products_.empty())
            to.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        else
            to.OnInitialized(*this, extensions_);
    });
}

const Product* Store::WithId(std::string_view id) const
{
    const auto found = std::ranges::find(products_, id, &Product::Id);
    return found == products_.end() ? nullptr : &*found;
}

void Store::InitiatePurchase(const Product& product)
{
    // The product is copied, since the caller's may be gone by then.
    answers_.emplace_back([this, product](IStoreListener& to) {
        if (!sandbox_)
            to.OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        else if (!WithId(product.Id) || !product.AvailableToPurchase)
            to.OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        else
            to.ProcessPurchase(product);
    });
}

void Store::SendAnswers()
{
    // The queue is emptied first: a request made by a listener in here goes to a fresh list and
    // waits for the next SendAnswers. Without a listener the answers are dropped.
    for (const auto& answer : std::exchange(answers_, {}))
        if (listener_)
            Guarded(listener_.As<const Object>(), [&] { answer(*listener_); });
}

} // namespace engine
