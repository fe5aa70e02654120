/*
 * Plays music and effects through the browser's Web Audio API. The C++ class asks VoiceTable for a
 * channel and tracks ids, while the JavaScript functions own the audio graph and one voice per
 * channel. A voice is created at once but sounds only when its file is decoded, so it can be
 * paused or stopped before it has a source. The constructor must run pc_audio_init first, because
 * the other functions read Module.pcAudio. Until the first touch or key, music waits in
 * `pendingMusic` and effects are not played.
 */
#include "engine/audio/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/base/Log.h"

// The JavaScript half. Module.pcAudio holds the context, the decoded buffers and the channels.
// Pausing a buffer source is stopping it and remembering where it was.
// clang-format off
EM_JS(void, pc_audio_init, (int channels), {
    var A = Module.pcAudio = {ctx: null, buffers: {}, chans: [], music: null, musicVol: 1, fxVol: 1,
                              unlocked: false, pendingMusic: null};
    for (var i = 0; i < channels; i++) A.chans.push(null);
    A.context = function() {
        // Built on first use, which is inside the unlocking event, since nothing plays before
        // that. Null without Web Audio, and the callers then play nothing.
        if (!A.ctx) {
            var C = window.AudioContext || window.webkitAudioContext;
            if (!C) return null;
            A.ctx = new C();
            // Every sound goes through the same headroom and a limiter, as on the desktop: a pile
            // of sounds never clips.
            A.limiter = A.ctx.createDynamicsCompressor();
            A.limiter.threshold.value = -1;
            A.limiter.knee.value = 0;
            A.limiter.ratio.value = 20;
            A.limiter.attack.value = 0.002;
            A.limiter.release.value = 0.15;
            A.limiter.connect(A.ctx.destination);
            A.out = A.ctx.createGain();
            // 0.7071 is about -3 dB, so a single centred full-scale sound stays under the
            // limiter's -1 dB threshold, and louder sums are what it holds down.
            A.out.gain.value = 0.7071;
            A.out.connect(A.limiter);
            A.musicGain = A.ctx.createGain();
            A.musicGain.gain.value = A.musicVol;   // a volume set before the first touch holds
            A.musicGain.connect(A.out);
        }
        return A.ctx;
    };
    A.buffer = function(path) {
        // The promise is cached, not the buffer, so plays asked for during decoding share one
        // decode. A failure is cached as null: it is warned about once and not tried again.
        if (A.buffers[path]) return A.buffers[path];
        var ctx = A.context();
        var p;
        try {
            var bytes = FS.readFile(path);
            // decodeAudioData detaches the buffer it is given, so it gets a copy of just this
            // file's bytes.
            p = ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
        } catch (e) {
            p = Promise.reject(e);
        }
        p = p.catch(function(e) { console.warn("[web] cannot decode sound " + path); return null; });
        A.buffers[path] = p;
        return p;
    };
    // A playing voice: source and gain nodes, start time and offset, so that it can pause.
    A.start = function(v, offset) {
        var ctx = A.ctx;
        // A buffer source can be started only once, so each resume needs a new one.
        var src = ctx.createBufferSource();
        src.buffer = v.buf;
        src.loop = v.loop;
        src.connect(v.gain);
        v.src = src;
        v.offset = offset;
        v.startedAt = ctx.currentTime;
        // The check on `src` keeps a late event of a replaced source from ending a voice that has
        // since resumed.
        src.onended = function() { if (v.src === src && !v.paused) v.done = true; };
        // The offset of a loop grows past its length: a 2 s loop paused after 5 s resumes at 5 % 2
        // = 1 s.
        src.start(0, offset % v.buf.duration);
    };
    A.position = function(v) { return v.offset + (A.ctx.currentTime - v.startedAt); };
    A.halt = function(v) {
        if (!v) return;
        // Also reaches a voice still decoding: the callback in A.play sees `done` and does not
        // start it.
        v.done = true;
        if (v.src) { try { v.src.onended = null; v.src.stop(); } catch (e) {} v.src = null; }
        v.gain.disconnect();
    };
    A.pause = function(v) {
        if (!v || v.done || v.paused) return;
        v.paused = true;
        // The position is taken while `startedAt` still belongs to the running source. Without a
        // source only the flag is set, and the sound later starts from 0.
        if (v.src) { v.offset = A.position(v); v.src.onended = null; try { v.src.stop(); } catch (e) {} v.src = null; }
    };
    A.resume = function(v) {
        if (!v || v.done || !v.paused) return;
        v.paused = false;
        if (v.buf) A.start(v, v.offset);
    };
    A.play = function(path, loop, volume, pan, output) {
        var ctx = A.context();
        if (!ctx) return null;
        // Returned before decoding ends, with `done` false, so the channel counts as taken
        // meanwhile.
        var v = {buf: null, loop: loop, gain: ctx.createGain(), paused: false, done: false, src: null, offset: 0};
        v.gain.gain.value = volume;
        if (pan && ctx.createStereoPanner) {
            var p = ctx.createStereoPanner();
            p.pan.value = Math.max(-1, Math.min(1, pan));
            v.gain.connect(p);
            p.connect(output);
        } else {
            v.gain.connect(output);
        }
        A.buffer(path).then(function(buf) {
            if (v.done) return;
            if (!buf) { v.done = true; return; }
            v.buf = buf;
            // A voice paused during decoding is left to A.resume, which finds `buf` set by then.
            if (!v.paused) A.start(v, 0);
        });
        return v;
    };
    A.startMusic = function(m) {
        A.music = A.play(m.path, m.loop, 1, 0, A.musicGain);
        // Runs before the decode callback can, so music paused while waiting is not heard for a
        // moment.
        if (A.music && m.paused) A.pause(A.music);
    };
    // The first touch or key: the context may start now.
    var unlock = function() {
        // The listeners stay registered, so later events end here.
        if (A.unlocked) return;
        var ctx = A.context();
        if (!ctx) return;
        A.unlocked = true;
        ctx.resume();
        if (A.pendingMusic) { A.startMusic(A.pendingMusic); A.pendingMusic = null; }
    };
    ["pointerdown", "touchend", "keydown", "mousedown"].forEach(function(ev) {
        window.addEventListener(ev, unlock, true);
    });
});

// Replaces both the playing and the waiting tune: of several asked for before the first touch,
// only the last starts.
EM_JS(void, pc_audio_music, (const char* path, int loop), {
    var A = Module.pcAudio;
    A.halt(A.music);
    A.music = null;
    A.pendingMusic = null;
    var m = {path: UTF8ToString(path), loop: !!loop, paused: false};
    if (!A.unlocked) { A.pendingMusic = m; return; }
    A.startMusic(m);
});
// The waiting tune is dropped too, or it would start at the first touch after being stopped.
EM_JS(void, pc_audio_music_stop, (), {
    var A = Module.pcAudio;
    A.halt(A.music);
    A.music = null;
    A.pendingMusic = null;
});
EM_JS(void, pc_audio_music_pause, (int on), {
    var A = Module.pcAudio;
    if (A.pendingMusic) A.pendingMusic.paused = !!on;
    if (on) A.pause(A.music); else A.resume(A.music);
});
EM_JS(void, pc_audio_music_volume, (float v), {
    var A = Module.pcAudio;
    A.musicVol = v;
    if (A.musicGain) A.musicGain.gain.value = v;
});
// Halts whatever held the channel, so a caller taking one over need not stop it first.
EM_JS(void, pc_audio_effect, (int ch, const char* path, int loop, float volume, float pan), {
    var A = Module.pcAudio;
    A.halt(A.chans[ch]);
    A.chans[ch] = null;
    if (!A.unlocked) return;   // the browser would not play it
    A.chans[ch] = A.play(UTF8ToString(path), !!loop, volume, pan, A.out);
});
// Paused and still decoding voices count as playing, which keeps their channels from being handed
// out as free.
EM_JS(int, pc_audio_channel_playing, (int ch), {
    var v = Module.pcAudio.chans[ch];
    return v && !v.done ? 1 : 0;
});
EM_JS(void, pc_audio_channel_stop, (int ch), {
    var A = Module.pcAudio;
    A.halt(A.chans[ch]);
    A.chans[ch] = null;
});
EM_JS(void, pc_audio_channel_pause, (int ch, int on), {
    var A = Module.pcAudio;
    if (on) A.pause(A.chans[ch]); else A.resume(A.chans[ch]);
});
EM_JS(void, pc_audio_channel_volume, (int ch, float v), {
    var c = Module.pcAudio.chans[ch];
    if (c) c.gain.gain.value = v;
});
// clang-format on

namespace eng {

WebAudio::WebAudio() : voices_(CHANNELS) { pc_audio_init(CHANNELS); }
// Module.pcAudio outlives this object, so its sounds must be stopped here.
WebAudio::~WebAudio() {
    for (int ch = 0; ch < CHANNELS; ++ch) pc_audio_channel_stop(ch);
    pc_audio_music_stop();
}

void WebAudio::doPlayMusic(const std::string& path, bool loop) {
    if (path.empty()) {
        pc_audio_music_stop();   // missing file: silence
        return;
    }
    pc_audio_music_volume(musicVolume_);
    pc_audio_music(path.c_str(), loop);
}
void WebAudio::doStopMusic() { pc_audio_music_stop(); }
void WebAudio::doPauseMusic() { pc_audio_music_pause(1); }
void WebAudio::doResumeMusic() { pc_audio_music_pause(0); }
void WebAudio::doMusicVolume(float) { pc_audio_music_volume(musicVolume_); }

double WebAudio::now() const { return emscripten_get_now() / 1000.0; }

VoiceTable::Live WebAudio::live() const {
    // kEnding is not reported, because A.halt cuts a sound at once without a fade.
    return [](int ch) { return pc_audio_channel_playing(ch) ? VoiceTable::kLive : VoiceTable::kFree; };
}

void WebAudio::doPlayEffect(unsigned id, const std::string& path, bool loop, float, float pan, float gain) {
    if (path.empty()) return;
    const double t = now();
    const VoiceTable::Plan p = voices_.plan(requestedFile_, loop, t, live());
    if (p.channel < 0) {
        logTagged("web", "all %d channels hold looping sounds; %s not played", CHANNELS, path.c_str());
        return;
    }
    // The running sound keeps its own volume and pan; those of the new asking are not used.
    if (p.join) {
        voices_.joined(p.channel, id, t);
        return;
    }
    if (p.evict >= 0) pc_audio_channel_stop(p.evict);
    const float g = std::clamp(gain, 0.f, 1.f);
    pc_audio_effect(p.channel, path.c_str(), loop, effectsVolume_ * g, pan);
    // Comes after the stop and the play, so the evicted sound is no longer live when started()
    // counts how many sound at once.
    voices_.started(p.channel, id, requestedFile_, loop, g, t, live());
}

int WebAudio::channelOf(unsigned id) const { return voices_.channelOf(id, live()); }

void WebAudio::doStopEffect(unsigned id) {
    // -1 also when another id still shares the sound, which then plays on.
    const int ch = voices_.release(id, live());
    if (ch >= 0) pc_audio_channel_stop(ch);
}

void WebAudio::doStopAllEffects() {
    for (int ch = 0; ch < CHANNELS; ++ch) pc_audio_channel_stop(ch);
    voices_.clear();
}

void WebAudio::doPauseAllEffects() {
    for (int ch = 0; ch < CHANNELS; ++ch) pc_audio_channel_pause(ch, 1);
}
void WebAudio::doResumeAllEffects() {
    for (int ch = 0; ch < CHANNELS; ++ch) pc_audio_channel_pause(ch, 0);
}

void WebAudio::doEffectsVolume(float) {
    // The stored gain is the effect's own: with 0.8 and an effects volume of 0.5 the channel gets
    // 0.4, and repeated changes do not add up.
    for (int ch = 0; ch < CHANNELS; ++ch) pc_audio_channel_volume(ch, effectsVolume_ * voices_.gain(ch));
}

}  // namespace eng
