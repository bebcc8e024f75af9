#pragma once
// What the floor asks of the panels: the zones open the shop, the chef's
// offer and the expedition panel, a station upgrade shows a toast, the
// second money station asks for the rate-us panel. The panel layer binds
// each when it starts; a request that nobody answers does nothing.

#include <string>

namespace game {

class IShopMenu {
public:
    virtual ~IShopMenu() = default;
    virtual void ShowShop() = 0;
};

class IChefMenu {
public:
    virtual ~IChefMenu() = default;
    virtual void SetupChefPanel() = 0;
};

class IExpeditionMenu {
public:
    virtual ~IExpeditionMenu() = default;
    virtual void ReopenExpeditionPanel() = 0;
};

class IToasts {
public:
    virtual ~IToasts() = default;
    virtual void ShowToast(const std::string& text) = 0;
};

class IRateUsRequest {
public:
    virtual ~IRateUsRequest() = default;
    virtual void ShowRateUsWithDelay(float seconds) = 0;
};

}  // namespace game
