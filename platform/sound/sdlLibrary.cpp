// The SDL calls of the wave player, bound to the library when the first sound needs them: SDL and
// the thirty libraries it pulls in (sound servers, codecs, display protocols) then cost nothing at
// a program's start. Without the library a call fails as SDL's own would, and the sound is skipped.
#include <SDL.h>

#include <dlfcn.h>

namespace {

void *library()
{
    static void *const handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template<typename Function> Function *resolve(const char *name)
{
    void *handle = library();
    return handle ? reinterpret_cast<Function *>(dlsym(handle, name)) : nullptr;
}

} // namespace

// Calls the library's function of the same name, or gives `fail` where there is none.
#define TORVELIN_CALL_SDL(name, fail, ...)                                                         \
    static auto *const bound = resolve<decltype(name)>(#name);                                     \
    return bound ? bound(__VA_ARGS__) : fail

extern "C" {

SDL_bool SDL_SetHint(const char *name, const char *value)
{
    TORVELIN_CALL_SDL(SDL_SetHint, SDL_FALSE, name, value);
}

int SDL_InitSubSystem(Uint32 flags)
{
    TORVELIN_CALL_SDL(SDL_InitSubSystem, -1, flags);
}

void SDL_QuitSubSystem(Uint32 flags)
{
    TORVELIN_CALL_SDL(SDL_QuitSubSystem, void(), flags);
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char *device, int iscapture,
                                      const SDL_AudioSpec *desired, SDL_AudioSpec *obtained,
                                      int allowed_changes)
{
    TORVELIN_CALL_SDL(SDL_OpenAudioDevice, 0, device, iscapture, desired, obtained,
                      allowed_changes);
}

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev)
{
    TORVELIN_CALL_SDL(SDL_CloseAudioDevice, void(), dev);
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on)
{
    TORVELIN_CALL_SDL(SDL_PauseAudioDevice, void(), dev, pause_on);
}

void SDL_ClearQueuedAudio(SDL_AudioDeviceID dev)
{
    TORVELIN_CALL_SDL(SDL_ClearQueuedAudio, void(), dev);
}

int SDL_QueueAudio(SDL_AudioDeviceID dev, const void *data, Uint32 len)
{
    TORVELIN_CALL_SDL(SDL_QueueAudio, -1, dev, data, len);
}

Uint32 SDL_GetQueuedAudioSize(SDL_AudioDeviceID dev)
{
    TORVELIN_CALL_SDL(SDL_GetQueuedAudioSize, 0, dev);
}

SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev)
{
    TORVELIN_CALL_SDL(SDL_GetAudioDeviceStatus, SDL_AUDIO_STOPPED, dev);
}

SDL_RWops *SDL_RWFromConstMem(const void *mem, int size)
{
    TORVELIN_CALL_SDL(SDL_RWFromConstMem, nullptr, mem, size);
}

SDL_AudioSpec *SDL_LoadWAV_RW(SDL_RWops *src, int freesrc, SDL_AudioSpec *spec, Uint8 **audio_buf,
                              Uint32 *audio_len)
{
    TORVELIN_CALL_SDL(SDL_LoadWAV_RW, nullptr, src, freesrc, spec, audio_buf, audio_len);
}

void SDL_FreeWAV(Uint8 *audio_buf)
{
    TORVELIN_CALL_SDL(SDL_FreeWAV, void(), audio_buf);
}

int SDL_BuildAudioCVT(SDL_AudioCVT *cvt, SDL_AudioFormat src_format, Uint8 src_channels,
                      int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate)
{
    TORVELIN_CALL_SDL(SDL_BuildAudioCVT, -1, cvt, src_format, src_channels, src_rate, dst_format,
                      dst_channels, dst_rate);
}

int SDL_ConvertAudio(SDL_AudioCVT *cvt)
{
    TORVELIN_CALL_SDL(SDL_ConvertAudio, -1, cvt);
}

} // extern "C"
