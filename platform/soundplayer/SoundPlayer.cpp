// The game's sound player, a plug-in of its own: libcanberra, the desktop's event-sound library,
// is loaded when the first sound plays, not when the game starts. No Qt here.
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace {

struct Player {
    ca_context* context = nullptr;
    std::mutex mutex;
    std::condition_variable finished;
    std::set<uint32_t> playing;  // the sounds libcanberra has not yet said are over
    uint32_t next = 1;
};

// Kept for the whole run; the context goes in tobble_sound_shutdown.
Player& player()
{
    static auto* p = new Player();
    return *p;
}

// libcanberra's own thread says a sound is over: played to its end, cancelled, or failed.
void soundOver(ca_context*, uint32_t id, int, void*)
{
    Player& p = player();
    {
        const std::lock_guard<std::mutex> lock(p.mutex);
        p.playing.erase(id);
    }
    p.finished.notify_all();
}

bool openContext(Player& p)
{
    if (p.context)
        return true;
    if (ca_context_create(&p.context) != CA_SUCCESS)
        return false;
    ca_context_change_props(p.context, CA_PROP_APPLICATION_NAME, "Tobble's Puzzle Time", CA_PROP_APPLICATION_ID,
                            "io.github.tobble.PuzzleTime", CA_PROP_APPLICATION_ICON_NAME,
                            "io.github.tobble.PuzzleTime", nullptr);
    // No sound server and no audio device: silence, and the next sound asks again.
    if (ca_context_open(p.context) != CA_SUCCESS) {
        ca_context_destroy(p.context);
        p.context = nullptr;
        return false;
    }
    return true;
}

}  // namespace

// Starts playing a checked wave file (a path any reader in this process can open) and returns
// at once: 1 when it plays, 0 when it cannot (no sound server or device, event sounds switched
// off, or a file the library refused).
extern "C" __attribute__((visibility("default"))) int tobble_sound_play_file(const char* path)
{
    Player& p = player();
    if (!path || !openContext(p))
        return 0;
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return 0;
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path);
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    // The file is a copy only this process can read: the sound server cannot keep it.
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    uint32_t id = 0;
    {
        const std::lock_guard<std::mutex> lock(p.mutex);
        id = p.next++;
        p.playing.insert(id);
    }
    const int result = ca_context_play_full(p.context, id, props, soundOver, nullptr);
    ca_proplist_destroy(props);
    if (result != CA_SUCCESS) {
        const std::lock_guard<std::mutex> lock(p.mutex);
        p.playing.erase(id);
        return 0;
    }
    return 1;
}

// The game is ending: a sound still playing (the farewell) is heard to its end, for at most a
// few seconds, then the library lets go of the sound server.
extern "C" __attribute__((visibility("default"))) void tobble_sound_shutdown()
{
    Player& p = player();
    if (!p.context)
        return;
    {
        std::unique_lock<std::mutex> lock(p.mutex);
        p.finished.wait_for(lock, std::chrono::seconds(5), [&p] { return p.playing.empty(); });
    }
    ca_context_destroy(p.context);
    p.context = nullptr;
}
