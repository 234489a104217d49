#pragma once

#include <QString>

// Our spoken texts may carry a speech synthesizer's embedded commands
// ("[[inpt PHON]]" switches to phoneme notation, "[[inpt TEXT]]" back), which
// the synthesizers we use would read out letter by letter. Plain() turns such a
// text into the words it stands for and drops every embedded command.
namespace SpeechText {

QString Plain(const QString& text);

}
