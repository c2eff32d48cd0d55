#pragma once
// SdlContext: SDL and its image and font libraries, started for the life of the program. A headless
// run starts no video (and nothing here ever starts audio: the audio layer does that itself). The
// font library is left running at the end, since the fonts kept open close only as the program ends.
namespace lk {

class SdlContext {
  public:
    explicit SdlContext(bool video);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // False, reported, when a library failed to start.
    bool ok() const { return ok_; }

  private:
    bool ok_ = true;
    bool video_ = false;
};

}  // namespace lk
