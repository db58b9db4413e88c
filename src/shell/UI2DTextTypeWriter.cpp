/*
 * Drives one text component in two ways: while a filler image is set, Update shows its fill as a
 * percentage until it is full, and starter types out the captured text. OnEnable has to run first,
 * since it moves the component's text into story and blanks the display.
 */
#include "shell/UI2DTextTypeWriter.h"

#include "host/log.h"

UI2DTextTypeWriter::UI2DTextTypeWriter() {
  exposeRoutine("PlayText", [this] { return PlayText(); });
  exposeMethod("starter", [this] { starter(); });
}

void UI2DTextTypeWriter::OnEnable() {
  txt = GetComponent<host::Text>();
  if (!txt) return;
  story = txt->text();
  txt->setText("");
}

void UI2DTextTypeWriter::Update() {
  if (isDone || !txt || !loadingFiller) return;
  const float fill = loadingFiller->fillAmount();
  if (fill < 1) {
    // The cast truncates: a fill of 0.999 shows 99%.
    txt->setText(host::str("Loading ", static_cast<int>(fill * 100.0f), "%"));
  } else {
    txt->setText("Loading 100%");
    isDone = true;
  }
}

void UI2DTextTypeWriter::starter() { StartCoroutine("PlayText"); }

host::Routine UI2DTextTypeWriter::PlayText() {
  const std::string text = story;
  size_t i = 0;
  while (i < text.size()) {
    // One character: a whole UTF-8 sequence.
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    if (txt) txt->setText(txt->text() + text.substr(i, n));
    i += n;
    co_await host::WaitForSeconds(kCharacterDelay);
  }
}
