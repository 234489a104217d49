#pragma once

class QString;

// Sound playback and speech live in a module of their own, loaded the first
// time a sound plays or a text is spoken, so that start-up does not pay for
// loading the multimedia and speech libraries.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    virtual void playSound(const QString& filePath) = 0;
    // A new text waits for the one being spoken instead of cutting it off.
    virtual void speak(const QString& text) = 0;
};

using CreateMediaBackend = MediaBackend* (*)();
// The module's one exported entry point.
inline constexpr char MediaBackendEntry[] = "tallymoor_create_media_backend";
