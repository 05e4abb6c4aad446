/*
 * Renders tables of sounds to MP3 in two passes. The first reads the tables in turn, claims the
 * output paths and queues a job for each entry; the second runs the jobs in parallel and renders
 * only what the output cannot keep. render() builds each part on a track of its own, brings it to
 * its level and mixes it in, then sets the loudness of the whole.
 */
#include "sound/Sounds.h"

#include <list>

#include "sound/Instrument.h"
#include "sound/Mp3.h"
#include "sound/Voice.h"
#include "support/Parallel.h"
#include "support/Text.h"

namespace bake {
namespace {

using json::Value;

/// In dBFS. It leaves room for the overshoot of an MP3 decoder.
constexpr double kHighestPeak = -2;
/// The share of a sound over which it dies away, unless it loops.
constexpr double kFadeShare = 0.3;

struct Job {
    std::string table;
    std::string path;
    const Value* entry;
};

Audio render(const Value& entry, const std::string& path) {
    json::allowOnly(entry, {"out", "seconds", "loop", "loudness", "tempo", "beatsPerBar", "parts"});
    // Makes "seconds" compulsory, where numberWithin() would fall back on 0.
    json::number(json::require(entry, "seconds"), "seconds");
    const Value* loop = json::find(entry, "loop");
    const Audio silence(framesIn(json::numberWithin(entry, "seconds", 0.05, 600, 0)),
                        loop && json::flag(*loop, "loop"));
    const Metre metre{json::numberWithin(entry, "tempo", 1, 6000, 60),
                      json::numberWithin(entry, "beatsPerBar", 1, 16, 4)};

    Audio sound = silence;
    int number = 0;
    for (const Value& part : json::array(json::require(entry, "parts"), "parts")) {
        const std::string name = concat("part ", ++number);
        try {
            Audio track = silence;
            // Seeded by path and number, a part sounds the same whatever the other parts and
            // threads do.
            Dice dice(path + name);
            json::find(part, "instrument") ? playInstrument(part, metre, dice, track)
                                           : playVoice(part, dice, track);
            // Only the differences between levels count, since the whole is scaled again below:
            // parts at 0 and -12 stay 12 dB apart.
            track.setLoudness(json::numberWithin(part, "level", -60, 0, 0));
            sound.mix(track, json::numberWithin(part, "pan", -1, 1, 0));
        } catch (const Error& error) {
            throw Error(name + ": " + error.what());
        }
    }
    // Comes before the loudness is set, so that the faded sound is what gets measured.
    if (!sound.loops()) sound.fadeOut(kFadeShare);
    sound.setLoudness(json::number(json::require(entry, "loudness"), "loudness"));
    // Loudness and peak fall together, decibel for decibel. A peak of -0.7 is 1.3 too high, so the
    // message says 2.
    if (const double excess = sound.peak() - kHighestPeak; excess > 0) {
        throw Error(concat("it peaks too high; lower \"loudness\" by ", std::ceil(excess)));
    }
    return sound;
}

}  // namespace

void bakeSounds(const fs::path& sources, Output& output, Problems& problems) {
    // Owns the entries that the jobs point to, so it must outlive the parallel pass. A list leaves
    // its elements in place as it grows.
    std::list<json::Document> tables;
    std::vector<Job> jobs;
    for (const std::string& name : filesUnder(sources / "sound", ".json")) {
        const std::string table = "sound/" + name;
        problems.attempt(table, [&] {
            const Value& entries = tables.emplace_back(json::parse(readFile(sources / table)));
            for (const Value& entry : json::array(entries, "a sound table")) {
                problems.attempt(table, [&] {
                    const std::string path = json::text(json::require(entry, "out"), "out");
                    if (!path.ends_with(".mp3")) throw Error(path + " is not the path of an .mp3 file");
                    output.claim(path, table);
                    jobs.push_back({table, path, &entry});
                });
            }
        });
    }
    forEachInParallel(jobs, [&](const Job& job) {
        problems.attempt(job.table + ": " + job.path, [&] {
            const std::string key = fingerprint(json::print(*job.entry));
            if (!output.keep(job.path, key))
                output.write(job.path, encodeMp3(render(*job.entry, job.path)), {key});
        });
    });
}

}  // namespace bake
