// The wave device the table plays its sounds through, with the commands and
// properties of a multimedia control: the sound routines drive it exactly as
// they always have ("Open", "Play", "Stop", "Prev", "Close"; wait flag, mode,
// can-play).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace belvorix {

enum class ModeMultimedia { NonOuvert, Arrete, Lecture };

class Multimedia {
public:
    virtual ~Multimedia() = default;
    // Whether the next command returns only once it is complete.
    virtual void SetWait(bool attendre) = 0;
    virtual void SetDeviceType(const std::string& type) = 0;
    virtual void SetFileName(const std::string& chemin) = 0;
    virtual void SetShareable(bool partage) = 0;
    // "Open", "Play", "Stop", "Prev" or "Close".
    virtual void Command(const std::string& commande) = 0;
    virtual ModeMultimedia Mode() = 0;
    virtual bool CanPlay() = 0;
};

// SDL2_mixer behind the control's surface. Without a sound device it plays
// through SDL's "dummy" driver, so that every sound still takes its length.
// A play that waits returns after attenteMax at the latest.
std::unique_ptr<Multimedia> CreeMultimediaSdl(std::chrono::milliseconds attenteMax = std::chrono::seconds(15));

} // namespace belvorix
