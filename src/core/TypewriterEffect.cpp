/*
 * Types a label's text out character by character. The shared base holds the text as code points,
 * so the offset counts whole characters, and revealStep, called from each variant's Update, shows
 * one more when it is due. The variants differ in where the text comes from, in wrapping, cursor
 * and tag handling, and in the flags that hold the typing back. Those with a cursor finish through
 * showAll, which writes the text without the trailing "_".
 */
#include "core/TypewriterEffect.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogOnce.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/ui/Localization.h"

namespace game {

using platform::Log;
using platform::LogLevel;
using platform::ui::Label;

namespace {
// A count past the end means the whole text. Cutting before encoding keeps a multi-byte character
// in one piece.
std::string encode(const std::u32string& text, std::size_t count) {
    std::string out;
    count = std::min(count, text.size());
    for (std::size_t i = 0; i < count; ++i) platform::utf8Append(out, text[i]);
    return out;
}

void noLabelOnce(const platform::Component& c) {
    platform::logOnce(c, LogLevel::Warning, std::string(c.className()) + " on \"" + c.gameObject().name() + "\" has no label");
}

bool isPause(char32_t c) { return c == U'!' || c == U'.' || c == U'?' || c == U'\n'; }
}  // namespace

// --- shared -----------------------------------------------------------------------------------

void TypewriterBase::fields(platform::Fields& f) {
    Behaviour::fields(f);
    f("charsPerSecond", charsPerSecond);
}

std::string TypewriterBase::text() const { return mText ? encode(*mText, mText->size()) : std::string(); }

void TypewriterBase::setText(std::string_view utf8) { mText = platform::utf8Decode(utf8); }

std::u32string TypewriterBase::wrapped(std::string_view utf8, int maxLines, bool encoding) const {
    const Label* label = mLabel.get();
    const std::string w = label ? label->wrap(utf8, maxLines, encoding) : std::string(utf8);
    return platform::utf8Decode(w);
}

// Answers true only when a call finds everything already shown: the step that reveals the last
// character still answers false, and an empty text answers true at once.
bool TypewriterBase::revealStep(bool cursor, bool skipTags) {
    Label* label = mLabel.get();
    if (!label || !mText) return false;
    const int len = length();
    if (mOffset >= len) return true;
    const float now = platform::Time::time();
    // At most one step is made per call, so the frame rate caps the speed: 100 characters per
    // second at 30 frames gives about 30.
    if (now < mNextChar) return false;
    charsPerSecond = std::max(1, charsPerSecond);
    float delay = 1.0f / static_cast<float>(charsPerSecond);
    const std::u32string& t = *mText;
    const char32_t c = t[static_cast<std::size_t>(mOffset)];
    // At 20 characters per second the delay is 0.05 s, and 0.2 s after a pause character. With
    // tags skipped, "[b]x" moves the offset from 0 to 2 here and to 3 below, so "[b]" appears in
    // one step.
    if (isPause(c)) {
        delay *= 4.0f;
    } else if (skipTags && c == U'[') {
        // An unclosed "[" stops at the end of the text: the rest shows in this one step.
        while (mOffset < len && t[static_cast<std::size_t>(mOffset)] != U']') ++mOffset;
    }
    mNextChar = now + delay;
    // The clamp matters after an unclosed tag, where the offset already equals the length.
    mOffset = std::min(mOffset + 1, len);
    label->setText(encode(t, static_cast<std::size_t>(mOffset)) + (cursor ? "_" : ""));
    return false;
}

void TypewriterBase::showAll() {
    if (Label* label = mLabel.get(); label && mText) label->setText(encode(*mText, mText->size()));
}

// --- TypewriterEffect --------------------------------------------------------------------------

bool TypewriterEffect::takeLabel() {
    mLabel = getComponent<Label>();
    Label* label = mLabel.get();
    if (!label) return false;
    // Tags and symbols stay plain characters in this variant, which matches the unencoded wrapping
    // in Update.
    label->supportEncoding = false;
    label->symbols = false;
    return true;
}

// The first Update takes the label and its authored text. If ShowText came earlier, the label is
// already set and the given text is typed as it is, without wrapping.
void TypewriterEffect::Update() {
    if (!mLabel) {
        if (!takeLabel()) {
            noLabelOnce(*this);
            return;
        }
        setText(platform::ui::Font::standard().WrapText(mLabel->text(), mLabel->wrapWidth(), mLabel->maxLineCount,
                                                        false));
    }
    revealStep(false, false);
}

void TypewriterEffect::ShowText(const std::string& text) {
    if (!mLabel && !takeLabel()) noLabelOnce(*this);
    setText(text);
    mOffset = 0;
    // Zero makes the first character due at the next Update, dropping any delay left from the
    // previous text.
    mNextChar = 0.0f;
}

void TypewriterEffect::finishLabel() {
    showAll();
    // With the offset at the end, isFinished answers true and later steps write nothing.
    mOffset = length();
}

bool TypewriterEffect::isFinished() const { return !mText || mText->empty() || mOffset >= length(); }

// --- TypewriterEffectPro -----------------------------------------------------------------------

void TypewriterEffectPro::fields(platform::Fields& f) {
    Base::fields(f);
    f("waitTime", waitTime);
}

void TypewriterEffectPro::startStep() {
    mLabel = getComponent<Label>();
    Label* label = mLabel.get();
    if (!label) {
        noLabelOnce(*this);
        return;
    }
    // What the localise component shows: without a localisation system, the authored text.
    if (auto* localize = getComponent<platform::ui::Localize>()) localize->Apply();
    // Read after the localise step and before the label is cleared. Wrapping the whole text first
    // fixes the line breaks, so a word does not jump to the next line while it is typed.
    mText = wrapped(label->text(), 2, true);
    label->setText("");
    firstRun = false;
    isDisable = false;
    time = 0.0f;
}

// Before the first Start there is no label and Start does the setup; on a later enable the label
// is looked up and read again, and the wait begins anew.
void TypewriterEffectPro::OnEnable() {
    isDisable = false;
    turnOffSound = false;
    if (mLabel) {
        mLabel.reset();
        startStep();
    }
}

void TypewriterEffectPro::OnDisable() {
    if (Label* label = mLabel.get()) {
        label->setText("");
        mOffset = 0;
        firstRun = false;
        isDisable = true;
    }
}

void TypewriterEffectPro::Start() {
    if (!mLabel) startStep();
}

void TypewriterEffectPro::Update() {
    time += platform::Time::deltaTime();
    // `firstRun` turns true when the typing is done, not when it begins.
    if (isDisable || firstRun || !(time > waitTime)) return;
    if (revealStep(true, true) && mLabel) {
        turnOffSound = true;
        showAll();
        firstRun = true;
    }
}

// --- TypewriterEffectPro_Corvel -------------------------------------------------------------------

void TypewriterEffectPro_Corvel::Start() {
    if (mLabel) return;
    mLabel = getComponent<Label>();
    Label* label = mLabel.get();
    if (!label) {
        noLabelOnce(*this);
        return;
    }
    mText = wrapped(label->text(), 2, true);
    label->setText("");
    firstRun = false;
    isDisable = false;
}

void TypewriterEffectPro_Corvel::Update() {
    if (isDisable || firstRun) return;
    if (revealStep(true, false) && mLabel) {
        showAll();
        firstRun = true;
    }
}

// Leaves the old text in place but holds it back until startEffect.
void TypewriterEffectPro_Corvel::reset() {
    if (Label* label = mLabel.get()) label->setText("");
    mOffset = 0;
    firstRun = false;
    isDisable = true;
}

// Call reset first: neither the offset nor `firstRun` is cleared here, so after a finished text
// this call alone would type nothing.
void TypewriterEffectPro_Corvel::startEffect(const std::string& text) {
    setText(text);
    isDisable = false;
}

// --- MyTypewriterEffectPro ----------------------------------------------------------------------

void MyTypewriterEffectPro::Init(const std::string& content) {
    if (!mLabel) mLabel = getComponent<Label>();
    Label* label = mLabel.get();
    if (!label) {
        noLabelOnce(*this);
        return;
    }
    mText = wrapped(content, 2, true);
    label->setText("");
    mOffset = 0;
    // Prepared but held back until StartEffect; a call during typing starts over with the new
    // content.
    isDisable = true;
}

void MyTypewriterEffectPro::StartEffect() { isDisable = false; }

void MyTypewriterEffectPro::Update() {
    if (isDisable) return;
    if (revealStep(true, false) && mLabel) {
        showAll();
        // Finishing uses the same flag as waiting, so another reveal needs Init again before
        // StartEffect.
        isDisable = true;
    }
}

}  // namespace game
