/*
 * Runs a row of toggle buttons drawn from a pool, remembers the chosen position and colours the
 * row from the skin. SetUp fills the pool and ties each button's click to its index. OnSkinUI then
 * mends empty entries, corrects the pool's size, picks the buttons in use, lays them out and
 * colours them; the order matters, since each step reads the lists the earlier ones have left. A
 * click passes through OnToggleChanged, which stores the position, recolours the row and raises
 * the change event. The shown list is filled from the same indices of the pool, so one number
 * names a button in both.
 */
#include "ui/widgets/flexible_ui_toggle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/tavolin_utils.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

using UITools::FlexibleUIButton;

namespace {

engine::Image* ImageOf(const FlexibleUIButton& button) {
    // Read from the object, not the button's cache: a button built in the
    // same wake as the group may not have woken yet.
    return button.gameObject().GetComponent<engine::Image>();
}

// Compares by address; both callers test the button for null before asking.
bool Contains(const std::vector<engine::Ref<FlexibleUIButton>>& list, const FlexibleUIButton* button) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.TryGet() == button; });
}

}  // namespace

void FlexibleUIToggle::Awake() {
    rectTransform = engine::Ref<engine::RectTransform>(&engine::ui::RectOf(gameObject()));
    // The pool has to exist before the base Awake, which loads the skin and runs OnSkinUI over it.
    SetUp();
    UITools::FlexibleUI::Awake();
}

// A container already assigned is kept. A child of that name without a RectTransform leaves the
// field empty, and SetUp then makes a container.
void FlexibleUIToggle::FindContainer() {
    if (_toggleContainer) return;
    if (engine::Transform* found = transform().Find(kContainerName))
        _toggleContainer = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(found));
}

void FlexibleUIToggle::SetUp() {
    FindContainer();
    if (!_toggleContainer) {
        engine::RectTransform& container = engine::ui::RectOf(engine::ui::CreateUIObject(kContainerName));
        container.SetParent(&transform(), false);
        // Anchors at the parent's corners with zero offsets make the container cover the group
        // whatever its size.
        container.SetAnchorMin({0.0f, 0.0f});
        container.SetAnchorMax({1.0f, 1.0f});
        container.SetOffsetMin({0.0f, 0.0f});
        container.SetOffsetMax({0.0f, 0.0f});
        _toggleContainer = engine::Ref<engine::RectTransform>(&container);
    }
    // Buttons authored in the container join the pool, up to its size, so
    // that they are used rather than left beside new ones.
    engine::RectTransform& container = *_toggleContainer;
    for (int i = 0; i < container.childCount(); ++i) {
        if (static_cast<int32_t>(_totalToggleList.size()) >= MAXNumberOfToggles) break;
        auto* button = container.GetChild(i).gameObject().GetComponent<FlexibleUIButton>();
        if (button && !Contains(_totalToggleList, button))
            _totalToggleList.emplace_back(button);
    }
    // Only the shortfall is built: two authored buttons and a maximum of five mean three from the
    // template. One that cannot be made is skipped, and CheckExistingToggles tries again for a
    // short pool.
    const auto n = static_cast<int32_t>(_totalToggleList.size());
    if (n <= MAXNumberOfToggles - 1) {
        for (int32_t i = 0; i < MAXNumberOfToggles - n; ++i) {
            engine::GameObject* made = engine::Instantiate(FlexibleUIButton::kTemplatePath, &container);
            if (!made) continue;
            if (auto* button = made->GetComponent<FlexibleUIButton>()) _totalToggleList.emplace_back(button);
        }
    }
    // Hooked once the pool is filled, so that each button's index is settled.
    for (size_t i = 0; i < _totalToggleList.size(); ++i)
        if (_totalToggleList[i]) HookClick(*_totalToggleList[i], static_cast<int32_t>(i));
}

void FlexibleUIToggle::HookClick(FlexibleUIButton& button, int32_t position) {
    // The position is captured by value, so the listener goes on reporting this number; the button
    // must stay at that index in the pool.
    button.OnClickEvent.AddListener(
        engine::Delegate<void()>::FromLambda(this, [this, position] { OnToggleChanged(position); }));
}

// Hooks the click itself, because the pass in SetUp reaches only the buttons present at that time.
// The caller must store the button at `position` and be ready for null.
FlexibleUIButton* FlexibleUIToggle::NewToggle(int32_t position) {
    engine::GameObject* made = engine::Instantiate(FlexibleUIButton::kTemplatePath, _toggleContainer.TryGet());
    if (!made) return nullptr;
    auto* button = made->GetComponent<FlexibleUIButton>();
    if (button) HookClick(*button, position);
    return button;
}

void FlexibleUIToggle::OnSkinUI() {
    UITools::FlexibleUI::OnSkinUI();
    // Looked up here too, for a skin applied without SetUp having run.
    FindContainer();
    toggleType.flexibleEnumType = UITools::FlexibleEnum::FlexibleEnumTypes::Toggle;
    CheckValidToggles();
    CheckExistingToggles();
    CheckActiveToggles();
    AdjustToggleSizeAndPosition();
    ChangeToggleSkin();
}

void FlexibleUIToggle::CheckValidToggles() {
    for (size_t i = 0; i < _totalToggleList.size(); ++i) {
        if (_totalToggleList[i]) continue;
        // The new button takes the index of the empty entry, and the same place among its
        // siblings, so the other positions do not shift.
        if (FlexibleUIButton* button = NewToggle(static_cast<int32_t>(i))) {
            button->transform().SetSiblingIndex(static_cast<int>(i));
            _totalToggleList[i] = engine::Ref<FlexibleUIButton>(button);
        }
    }
    // Runs after the pool is mended, since the replacements are taken from it by index.
    for (size_t i = 0; i < _currentToggleList.size(); ++i)
        if (!_currentToggleList[i] && i < _totalToggleList.size()) _currentToggleList[i] = _totalToggleList[i];
}

void FlexibleUIToggle::CheckExistingToggles() {
    const auto p = static_cast<int32_t>(_totalToggleList.size());
    if (p < MAXNumberOfToggles) {
        for (int32_t i = 0; i < MAXNumberOfToggles - p; ++i) {
            // The size is read afresh on each turn, so the position matches the index the button
            // is about to take even after a failed attempt.
            FlexibleUIButton* button = NewToggle(static_cast<int32_t>(_totalToggleList.size()));
            if (!button) continue;
            _totalToggleList.emplace_back(button);
            // Hidden until CheckActiveToggles decides which buttons show.
            button->gameObject().SetActive(false);
        }
    } else if (p > MAXNumberOfToggles && p > toggleQuantity) {
        // Goes from the end so that erasing does not shift the indices still to come. The max with
        // 0 keeps a negative quantity from running past the front.
        for (int32_t i = p - 1; i >= std::max(toggleQuantity, 0); --i) {
            if (_totalToggleList[static_cast<size_t>(i)])
                _totalToggleList[static_cast<size_t>(i)]->gameObject().SetActive(false);
            _totalToggleList.erase(_totalToggleList.begin() + i);
        }
    }
}

int32_t FlexibleUIToggle::Quantity() const {
    // Limited first to the allowed range and then to the pool, so indexing the pool below the
    // result stays in bounds: 8 asked for, with a maximum of five and four buttons in the pool,
    // gives 4.
    const int32_t q = std::clamp(toggleQuantity, MINNumberOfToggles, MAXNumberOfToggles);
    return std::min(q, static_cast<int32_t>(_totalToggleList.size()));
}

void FlexibleUIToggle::CheckActiveToggles() {
    const int32_t q = Quantity();
    auto c = static_cast<int32_t>(_currentToggleList.size());
    if (c < q) {
        for (int32_t i = c; i < q; ++i) _currentToggleList.push_back(_totalToggleList[static_cast<size_t>(i)]);
    } else if (c > q) {
        // Dropped from the end, so the buttons that remain keep their positions.
        for (int32_t i = c - 1; i >= q; --i) {
            if (_currentToggleList[static_cast<size_t>(i)])
                _currentToggleList[static_cast<size_t>(i)]->gameObject().SetActive(false);
            _currentToggleList.erase(_currentToggleList.begin() + i);
        }
    }
    // The buttons in use show and every other pool button is hidden, also
    // those the template built active.
    for (const auto& button : _totalToggleList)
        if (button) button->gameObject().SetActive(Contains(_currentToggleList, button.TryGet()));
    // Reaches a shown button that the pool does not hold, which the pass above would miss.
    for (const auto& button : _currentToggleList)
        if (button) button->gameObject().SetActive(true);
}

void FlexibleUIToggle::AdjustToggleSizeAndPosition() {
    // The row is centred on the buttons it shows, which may be fewer than
    // asked for: the pool holds five.
    const auto q = static_cast<float>(_currentToggleList.size());
    const float step = toggleSize.x + static_cast<float>(toggleSpace);
    for (size_t i = 0; i < _currentToggleList.size(); ++i) {
        if (!_currentToggleList[i]) continue;
        engine::RectTransform& rt = engine::ui::RectOf(_currentToggleList[i]->gameObject());
        rt.SetAnchorMin({0.5f, 0.5f});
        rt.SetAnchorMax({0.5f, 0.5f});
        rt.SetSizeDelta(toggleSize);
        // Offsets count from the container's centre: three buttons 100 wide with a space of 10
        // have a step of 110 and land at -110, 0 and 110.
        rt.SetAnchoredPosition({step * static_cast<float>(i) - (q - 1.0f) * step / 2.0f, 0.0f});
    }
}

void FlexibleUIToggle::ChangeToggleSkin() {
    // Without a skin or a chosen style the buttons keep their present look.
    if (toggleType.enumSelected == "None" || !skinData) return;
    const FlexibleUIData::FlexibleToggleData* style = nullptr;
    for (const auto& entry : skinData->flexibleUIToggles) {
        if (entry.name == toggleType.enumSelected) {
            style = &entry;
            break;
        }
    }
    if (!style) return;
    // Checked before the first button is painted, so a short colour list fails as a whole and
    // toggleColors[i] below stays in range. Surplus colours are ignored.
    if (style->haveOwnColor && style->toggleColors.size() < _currentToggleList.size())
        throw std::out_of_range("FlexibleUIToggle: the toggle style '" + style->name + "' has " +
                                std::to_string(style->toggleColors.size()) + " colours for " +
                                std::to_string(_currentToggleList.size()) + " toggles.");
    for (size_t i = 0; i < _currentToggleList.size(); ++i) {
        if (!_currentToggleList[i]) continue;
        engine::Image* picture = ImageOf(*_currentToggleList[i]);
        if (!picture) continue;
        const bool selected = static_cast<int32_t>(i) == _currentToggle;
        engine::Color color = style->haveOwnColor ? style->toggleColors[i]
                              : selected          ? style->toggleSelectedColor
                                                  : style->toggleUnSelectedColor;
        picture->SetSprite(style->toggleSprite);
        // The || is taken before the ?:, so the alpha is 1 for the selected button or under
        // alphaAlwaysActive, and 0 for the rest.
        picture->SetColor(TavolinUtils::GetColorWithAlpha(color, style->alphaAlwaysActive || selected ? 1.0f : 0.0f));
    }
}

// Changes the choice without raising the change event. A value outside the row is stored too and
// leaves no button selected.
void FlexibleUIToggle::SetCurrentToggle(int32_t value) {
    _currentToggle = value;
    ChangeToggleSkin();
}

void FlexibleUIToggle::OnToggleChanged(int32_t toggle) {
    // A click on the button already chosen neither repaints the row nor raises the event.
    if (toggle == _currentToggle) return;
    _currentToggle = toggle;
    ChangeToggleSkin();
    // Raised last, so listeners find the new position and colours in place.
    m_OnToggleChangeEvent.Invoke(toggle);
}

}  // namespace game
