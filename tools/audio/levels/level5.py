"""The library's sounds: a book sliding along the shelf, a page rustle, the lamp's switch, the
portrait's hinge, the card reader's beep, the desk bell and the quill signing the card."""
from synth import *


def book_slide():
    scrape = envelope(lowpass(noise(0.42, 51), 700, 1600), attack=0.04, decay=0.3, sustain=0.3, release=0.06)
    bump = at(exp_decay(tone(180, 0.12, "sine", freq_end=110), 0.03), 0.38)
    return mix(gain(scrape, 0.8), gain(bump, 0.6))


def page_rustle():
    flicks = [at(gain(envelope(highpass(noise(0.07, 60 + i), 1800), attack=0.01, decay=0.06), 0.7), t)
              for i, t in enumerate((0.0, 0.06, 0.13, 0.19))]
    return mix(*flicks)


def lamp_switch():
    return mix(exp_decay(highpass(noise(0.05, 70), 2500), 0.005),
               at(gain(exp_decay(tone(900, 0.05, "square"), 0.01), 0.3), 0.01))


def hinge_creak():
    creak = tone(420, 0.7, "saw", freq_end=300)
    creak = [s * (0.5 + 0.5 * math.sin(i / RATE * 2 * math.pi * 19)) for i, s in enumerate(creak)]
    return envelope(lowpass(creak, 1800), attack=0.06, decay=0.5, sustain=0.3, release=0.12)


def reader_beep():
    a = envelope(tone(1568, 0.12, "sine"), attack=0.005, decay=0.02, sustain=0.9, release=0.02)
    b = envelope(tone(2093, 0.2, "sine"), attack=0.005, decay=0.02, sustain=0.9, release=0.05)
    return mix(gain(a, 0.6), at(gain(b, 0.6), 0.14))


def desk_bell():
    return exp_decay(tone(2350, 1.2, "sine", harmonics=[(2.76, 0.45), (5.4, 0.2), (0.5, 0.15)]), 0.35)


def quill_scratch():
    strokes = [at(gain(envelope(lowpass(highpass(noise(0.12, 80 + i), 2500), 6000), attack=0.02, decay=0.08),
                       0.5 + 0.2 * (i % 2)), 0.11 * i) for i in range(5)]
    shine = at(gain(exp_decay(tone(note_hz("G6"), 0.5, "sine", harmonics=[(2, 0.2)]), 0.15), 0.35), 0.55)
    return mix(*strokes, shine)


EFFECTS = {"LibraryBookSlide": book_slide, "LibraryPageRustle": page_rustle, "LibraryLampSwitch": lamp_switch,
           "LibraryHingeCreak": hinge_creak, "LibraryReaderBeep": reader_beep, "LibraryDeskBell": desk_bell,
           "LibraryQuillScratch": quill_scratch}
