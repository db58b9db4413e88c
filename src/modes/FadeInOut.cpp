/*
 * Runs each fade as a pair: a coroutine waits out the delay and raises isFadeIn or isFadeOut, and
 * Update then moves mainColor.a a step per frame while that flag is up. The coroutine watches the
 * same alpha and lowers the flag once the limit is reached. OnEnable sets the starting colour and
 * picks the first fade.
 */
#include "modes/FadeInOut.h"

void FadeInOut::apply() {
  if (uIType == UIType::Text && text) text->setColor(mainColor);
  if (uIType == UIType::Image && image) image->setColor(mainColor);
}

void FadeInOut::OnEnable() {
  isFadeIn = isFadeOut = false;
  host::Color start = host::Color::white();
  if (uIType == UIType::Text) {
    text = GetComponent<host::Text>();
    if (text) start = text->color();
  } else {
    image = GetComponent<host::Image>();
    if (image) start = image->color();
  }
  // FadeOut and None start opaque; None then starts no coroutine and stays so.
  start.a = faderType == FaderType::FadeIn || faderType == FaderType::Both ? 0.f : 1.f;
  mainColor = start;
  apply();
  if (faderType == FaderType::FadeIn || faderType == FaderType::Both) startFadeIn(delayBefore);
  else if (faderType == FaderType::FadeOut) startFadeOut(DelayMid);
}

void FadeInOut::startFadeIn(float delay) { StartCoroutine(fadeIn(delay)); }

// The fade-out always waits DelayMid.
void FadeInOut::startFadeOut(float) { StartCoroutine(fadeOut()); }

host::Routine FadeInOut::fadeIn(float delay) {
  co_await host::WaitForSecondsRealtime(delay);
  isFadeIn = true;
  isFadeOut = false;
  // At a fadeFactor of 0.02 this takes about 50 frames.
  co_await host::WaitUntil([this] { return mainColor.a >= 1; });
  isFadeIn = isFadeOut = false;
  if (transform().childCount() > 0) gameObject().SetActive(true);
  if (faderType == FaderType::Both) startFadeOut(DelayMid);
}

host::Routine FadeInOut::fadeOut() {
  co_await host::WaitForSecondsRealtime(DelayMid);
  isFadeOut = true;
  isFadeIn = false;
  co_await host::WaitUntil([this] { return mainColor.a <= 0; });
  isFadeIn = isFadeOut = false;
  // An object without children stays active after its fade-out.
  if (transform().childCount() > 0) gameObject().SetActive(false);
}

void FadeInOut::Update() {
  if (isFadeIn) {
    apply();
    mainColor.a += fadeFactor;
  } else if (isFadeOut) {
    apply();
    mainColor.a -= fadeFactor;
  }
}
