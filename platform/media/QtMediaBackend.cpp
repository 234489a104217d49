#include "platform/MediaBackend.h"

#include "platform/SpeechVoice.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStringList>
#include <QTextToSpeech>
#include <QUrl>
#include <utility>

namespace {

class QtMediaBackend : public MediaBackend {
public:
    void playSound(const QString& filePath) override
    {
        // Without an output device each new sound would log again that there
        // is none, key after key: it is said once per run.
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            if (!std::exchange(toldNoDevice, true))
                qWarning("No audio device detected");
            return;
        }
        // Each file is decoded once and replayed from memory.
        QSoundEffect*& effect = effects[filePath];
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(filePath));
        }
        if (effect->status() == QSoundEffect::Error)
            return;
        effect->play();
    }

    void speak(const QString& text) override
    {
        if (!speech) {
            speech = new QTextToSpeech(qApp);
            QObject::connect(speech, &QTextToSpeech::stateChanged, speech, [this](QTextToSpeech::State state) {
                if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                    speakNext();
            });
        }
        queue.append(text);
        if (speech->state() == QTextToSpeech::Ready)
            speakNext();
        else if (speech->state() == QTextToSpeech::Error)
            queue.clear();
    }

private:
    void speakNext()
    {
        if (queue.isEmpty() || !speech)
            return;
        if (speech->state() == QTextToSpeech::Error) {
            queue.clear();
            return;
        }
        // The engine's voices are known once it is ready.
        if (!voiceChosen) {
            voiceChosen = true;
            const SpeechVoice::Choice choice = SpeechVoice::Choose(speech->availableLocales(), QLocale());
            if (choice.locale)
                speech->setLocale(*choice.locale);
            englishVoice = choice.english;
        }
        const QString text = queue.takeFirst();
        speech->say(englishVoice ? SpeechVoice::EnglishNumbers(text, QLocale()) : text);
    }

    // Owned by the application object, like every other Qt object of the program.
    QHash<QString, QSoundEffect*> effects;
    QTextToSpeech* speech = nullptr;
    QStringList queue;
    bool voiceChosen = false;
    bool englishVoice = false;
    bool toldNoDevice = false;
};

}

extern "C" Q_DECL_EXPORT MediaBackend* tallymoor_create_media_backend()
{
    return new QtMediaBackend;
}
