#pragma once
// Textures drawn in code, each once per process, and drawn ahead of their first use on worker threads
// where the game can wait for them (the boot scene's wait).
//
//   Get(key, draw)   the texture known by `key`: drawn by `draw` on the calling thread when nobody has
//                    started it, waited for while a worker draws it, then kept for the process (and asked
//                    to be uploaded ahead, Texture2D::UploadAhead). Every caller gets the same object:
//                    treat it as read-only
//   Ahead(jobs)      runs the jobs (each calls getters that end in Get) on a few worker threads, whatever
//                    their number, and returns at once; a job's textures a caller asks for before a
//                    worker reaches them are drawn by that caller
//   Wait()           returns once every job handed to Ahead has run (tests)
//
// A drawing may run on any thread: it touches nothing but its own new texture and pure helpers. Workers
// left running at exit stop after their current drawing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Gameplay {

class PreparedTextures {
public:
    using Drawing = std::function<std::shared_ptr<engine::Texture2D>()>;

    static std::shared_ptr<engine::Texture2D> Get(const std::string& key, const Drawing& draw);
    static void Ahead(std::vector<std::function<void()>> jobs);
    static void Wait();
};

}  // namespace Gameplay
