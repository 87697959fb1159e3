// The wave player that stands in for the system's sound call.
#pragma once
#include <QObject>
#include <QString>
namespace platform {
// Plays a wave file looked up by the name as given (a bare name is looked up in the working
// directory). Synchronous: returns when the sound has ended and handles no window event meanwhile;
// on a test clock the sound's length passes there instead (tick.h).
// Asynchronous: returns at once; a new sound replaces one that is still playing.
// A missing or broken file, or no audio device at all, is silently ignored.
void playWave(const QString &fileName, bool synchronous);

// Closes the audio device and forgets a failed attempt to open one, so that the next sound opens
// the device anew with the driver SDL_AUDIODRIVER names then. Only tests call this.
void resetAudioDevice();

// Lets tests observe playback; the programs never use it.
class WavePlayer : public QObject
{
    Q_OBJECT
public:
    static WavePlayer *instance();
signals:
    // A file was loaded and its playback begins.
    void started(const QString &fileName);
    // Synchronous playback of that file has ended.
    void finished(const QString &fileName);
    // The file could not be played (missing, broken, no device).
    void failed(const QString &fileName);
};
} // namespace platform
