#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Covered films with photographs, measured as an eye sees them.

Deals a covered pair with the two photographs in tests/data as covers and
a picture secret (its left half black), then measures with scikit-image:
- each film's likeness to its cover: the film, its ink at 0.4 mm a pixel,
  blurred by a Gaussian of sigma 0.5 mm (how a film looks from a desk),
  against its cover fitted to the film's tones by a straight line, by SSIM;
- the secret's contrast on the stack: its black fraction inside the
  secret's black half minus outside it.
With --report it prints the numbers; otherwise it fails where a film is
less like its cover than MIN_LIKENESS or the secret shows less than
MIN_CONTRAST.

usage: test_covers.py VELUNOR_SHARES TEST_DATA [--report]"""

import subprocess
import sys
import tempfile

import numpy as np
from skimage import filters, io, transform
from skimage.metrics import structural_similarity

PIXEL_MM = 0.4
BLUR_MM = 0.5
MIN_LIKENESS = 0.37  # blocks of a cover dithered on its own reach about 0.32
MIN_CONTRAST = 0.2
COVERS = ("photo-still-life.png", "photo-landscape.png")


def ink(path):
    """A film or stack as 1 for black, 0 for clear."""
    return (io.imread(path, as_gray=True) < 0.5).astype(float)


def likeness(film, cover):
    seen = 1 - filters.gaussian(film, sigma=BLUR_MM / PIXEL_MM)
    grey = transform.resize(cover, film.shape, order=1, anti_aliasing=True)
    slope, offset = np.polyfit(grey.ravel(), seen.ravel(), 1)
    return structural_similarity(seen, slope * grey + offset, data_range=1.0)


def main():
    shares, data = sys.argv[1], sys.argv[2]
    report = "--report" in sys.argv
    with tempfile.TemporaryDirectory() as folder:
        secret = np.ones((100, 200), np.uint8) * 255
        secret[:, :100] = 0
        io.imsave(f"{folder}/secret.png", secret, check_contrast=False)
        covers = ",".join(f"{data}/{name}" for name in COVERS)
        subprocess.run([shares, "deal", "--k", "2", "--n", "2", "--covers", covers, "--picture", f"{folder}/secret.png", "-o",
                        f"{folder}/pair.png"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([shares, "stack", f"{folder}/pair-1.png", f"{folder}/pair-2.png", "-o", f"{folder}/stack.png"],
                       check=True, stdout=subprocess.DEVNULL)
        stack = ink(f"{folder}/stack.png")
        # The secret's black half is about the films' left half, inside the
        # blocks at the top and the left that it leaves white: measured
        # well away from its edges.
        inside, outside = stack[10:, 10:190], stack[10:, 210:]
        contrast = inside.mean() - outside.mean()
        failures = []
        for number, name in enumerate(COVERS, 1):
            film = ink(f"{folder}/pair-{number}.png")
            cover = io.imread(f"{data}/{name}", as_gray=True)
            value = likeness(film, cover)
            print(f"film {number} against {name}: SSIM {value:.3f}")
            if value < MIN_LIKENESS:
                failures.append(f"film {number} is too little like {name}: SSIM {value:.3f} < {MIN_LIKENESS}")
        print(f"the secret on the stack: contrast {contrast:.3f}")
        if contrast < MIN_CONTRAST:
            failures.append(f"the secret shows at contrast {contrast:.3f} < {MIN_CONTRAST}")
    if failures and not report:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
