#pragma once
// Typewriter components: a label's text revealed one character (code point) at a time on scaled
// game time, with a longer pause after "!", ".", "?" and a newline, and a typing cursor "_" on all
// but the plain TypewriterEffect.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Label.h"

namespace game {

// What the four share: the label, the text and the reveal step. Not a component type of its own.
class TypewriterBase : public platform::Behaviour {
public:
    int charsPerSecond = 40;
    platform::Ref<platform::ui::Label> mLabel;
    std::optional<std::u32string> mText;  // none until a text was taken
    int mOffset = 0;                      // code points shown
    float mNextChar = 0.0f;

    void fields(platform::Fields& f) override;

    // The full text as UTF-8 (empty when there is none).
    std::string text() const;

protected:
    // One reveal step; answers true when the text is complete. Does nothing (false) without a
    // label or a text.
    bool revealStep(bool cursor, bool skipTags);
    void showAll();
    void setText(std::string_view utf8);
    // Label text wrapped for the label's width.
    std::u32string wrapped(std::string_view utf8, int maxLines, bool encoding) const;
    int length() const { return mText ? static_cast<int>(mText->size()) : 0; }
};

class TypewriterEffect : public TypewriterBase {
    PLATFORM_COMPONENT(TypewriterEffect, TypewriterBase)
public:
    void Update() override;

    void ShowText(const std::string& text);
    void finishLabel();
    bool isFinished() const;

private:
    bool takeLabel();
};

class TypewriterEffectPro : public TypewriterBase {
    PLATFORM_COMPONENT(TypewriterEffectPro, TypewriterBase)
public:
    float waitTime = 0.0f;
    float time = 0.0f;
    bool firstRun = false;  // finished
    bool isDisable = false;
    bool turnOffSound = false;

    void fields(platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool getTurnOffSound() const { return turnOffSound; }

private:
    void startStep();
};

class TypewriterEffectPro_Corvel : public TypewriterBase {
    PLATFORM_COMPONENT(TypewriterEffectPro_Corvel, TypewriterBase)
public:
    bool firstRun = false;  // finished
    bool isDisable = false;

    void Start() override;
    void Update() override;

    void reset();
    void startEffect(const std::string& text);
};

class MyTypewriterEffectPro : public TypewriterBase {
    PLATFORM_COMPONENT(MyTypewriterEffectPro, TypewriterBase)
public:
    bool isDisable = false;

    void Update() override;

    void Init(const std::string& content);
    void StartEffect();
};

}  // namespace game
