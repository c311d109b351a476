#pragma once
// Audio: clips from WAV files, sources that play them, and the output device.
//
//   AudioClip.h     16-bit PCM clips, loaded from WAV files with clear refusals
//   AudioSource.h   the component: volume, clip, play (replacing), one-shots (overlapping), stop
//   AudioOutput.h   SDL2 audio when a device exists; silence (with the same timing) otherwise
//   AudioMixer.h    the voices and the mixing the device's thread runs
//
// The game's clips are in assets/audio (made by tools/synth_sounds.py).
//
// Example:
//   engine::AudioOutput::Open();  // the game, once; tests leave it closed
//   auto snap = engine::AudioClip::LoadWav("assets/audio/band_snap_1.wav");
//   auto* source = object->AddComponent<engine::AudioSource>();
//   source->SetClip(snap);
//   source->Play();

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
