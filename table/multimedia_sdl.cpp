#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>

#include "table/multimedia.h"
#include "table/wav_header.h"

namespace belvorix {

namespace {

constexpr int kCanal = 0;

void SansMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card, ALSA writes a dozen lines of errors on
// the terminal while SDL probes it. SDL opens the same library later, so a
// silent handler set here stays in force; with no ALSA there is nothing to
// quiet.
void TaisAlsa()
{
    using Gestionnaire = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) return;
    auto pose = reinterpret_cast<int (*)(Gestionnaire)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (pose != nullptr) pose(&SansMessage);
    // Left loaded on purpose: unloading would drop the handler.
}

class MultimediaSdl final : public Multimedia {
public:
    explicit MultimediaSdl(std::chrono::milliseconds attenteMax) : attenteMax_(attenteMax)
    {
        // Qt owns the process; SDL must not take SIGINT and SIGTERM from it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        TaisAlsa();
        if (OuvreSortie()) return;
        // No usable device (a machine without sound card, a CI run): SDL
        // never falls back to its silent driver by itself.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        OuvreSortie();
    }

    ~MultimediaSdl() override
    {
        Libere();
        if (sortieOuverte_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void SetWait(bool attendre) override { attendre_ = attendre; }
    void SetDeviceType(const std::string&) override {}
    void SetFileName(const std::string& chemin) override { fichier_ = chemin; }
    void SetShareable(bool) override {}

    void Command(const std::string& commande) override
    {
        if (commande == "Open") {
            Libere();
            if (sortieOuverte_ && EnTeteSonValide(fichier_)) son_ = Mix_LoadWAV(fichier_.c_str());
            ouvert_ = true;
        } else if (commande == "Close") {
            Libere();
            ouvert_ = false;
        } else if (commande == "Stop" || commande == "Prev") {
            // Stopped, the next "Play" starts from the beginning anyway.
            if (sortieOuverte_) Mix_HaltChannel(kCanal);
        } else if (commande == "Play") {
            Joue();
        }
    }

    ModeMultimedia Mode() override
    {
        if (!ouvert_) return ModeMultimedia::NonOuvert;
        return sortieOuverte_ && Mix_Playing(kCanal) ? ModeMultimedia::Lecture : ModeMultimedia::Arrete;
    }

    bool CanPlay() override { return ouvert_ && son_ != nullptr; }

private:
    bool OuvreSortie()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) return false;
        Mix_AllocateChannels(1);
        sortieOuverte_ = true;
        return true;
    }

    void Libere()
    {
        if (son_ == nullptr) return;
        if (sortieOuverte_) Mix_HaltChannel(kCanal);
        Mix_FreeChunk(son_);
        son_ = nullptr;
    }

    void Joue()
    {
        if (son_ == nullptr || !sortieOuverte_) return;
        if (Mix_PlayChannel(kCanal, son_, 0) < 0 || !attendre_) return;
        // The sound's own length bounds the wait, whatever the driver does,
        // and a cap far above any sound of the game bounds it whatever the
        // file says.
        int frequence = 22050, canaux = 2;
        Uint16 format = AUDIO_S16SYS;
        Mix_QuerySpec(&frequence, &format, &canaux);
        const Uint32 octets = static_cast<Uint32>(frequence) * static_cast<Uint32>(canaux) *
                              static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8);
        const Uint64 duree = octets ? static_cast<Uint64>(son_->alen) * 1000u / octets : 0;
        const Uint64 limite = SDL_GetTicks64() + std::min<Uint64>(duree + 2000u, attenteMax_.count());
        while (Mix_Playing(kCanal) && SDL_GetTicks64() < limite) SDL_Delay(5);
        Mix_HaltChannel(kCanal);
    }

    std::chrono::milliseconds attenteMax_;
    bool sortieOuverte_ = false;
    bool ouvert_ = false;
    bool attendre_ = true;
    std::string fichier_;
    Mix_Chunk* son_ = nullptr;
};

} // namespace

std::unique_ptr<Multimedia> CreeMultimediaSdl(std::chrono::milliseconds attenteMax)
{
    return std::make_unique<MultimediaSdl>(attenteMax);
}

} // namespace belvorix
