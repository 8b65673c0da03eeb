#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the two photographs that covered films are tested with, once:
tests/data/photo-still-life.png (three balls on a wooden table, lit from
the left, with soft shadows) and tests/data/photo-landscape.png (mountains
under a cloudy sky, mirrored in a lake). They are rendered, not taken, so
that they are ours; what matters is that they have a photograph's smooth
shading, soft edges, texture and fine detail. Needs numpy and scikit-image."""

import sys

import numpy as np
from skimage import io

WIDTH, HEIGHT = 600, 300


def fbm(shape, rng, octaves=6, persistence=0.55):
    """Fractal noise in [0, 1]: octaves of smoothly enlarged random grids."""
    h, w = shape
    total = np.zeros(shape)
    amplitude, weight = 1.0, 0.0
    for octave in range(octaves):
        cells = 2 ** (octave + 2)
        grid = rng.random((cells + 1, cells * w // h + 2))
        ys = np.linspace(0, cells, h, endpoint=False)
        xs = np.linspace(0, cells * w / h, w, endpoint=False)
        y0, x0 = ys.astype(int), xs.astype(int)
        fy, fx = ys - y0, xs - x0
        fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
        a = grid[y0][:, x0] * (1 - fx) + grid[y0][:, x0 + 1] * fx
        b = grid[y0 + 1][:, x0] * (1 - fx) + grid[y0 + 1][:, x0 + 1] * fx
        total += amplitude * (a * (1 - fy[:, None]) + b * fy[:, None])
        weight += amplitude
        amplitude *= persistence
    return total / weight


def still_life(rng):
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(float)
    table_top = 170
    wall = 0.75 - 0.25 * (x / WIDTH) - 0.1 * (y / table_top)
    grain = np.sin(0.08 * x + 6 * fbm((HEIGHT, WIDTH), rng, 4)) * 0.5 + 0.5
    depth = (y - table_top) / (HEIGHT - table_top)
    table = 0.35 + 0.12 * grain + 0.15 * depth
    picture = np.where(y < table_top, wall, table)
    light = np.array([-0.6, -0.55, 0.58])
    light /= np.linalg.norm(light)
    # Balls: centre x, radius, albedo; each stands on the table.
    for cx, radius, albedo in ((150, 70, 0.9), (330, 55, 0.45), (480, 80, 0.7)):
        cy = table_top + 40 - radius
        shadow = np.exp(-(((x - cx - 0.9 * radius) / (1.3 * radius)) ** 2 + ((y - table_top - 38) / 14) ** 2))
        picture = np.where(y >= table_top, picture * (1 - 0.55 * shadow), picture)
        dx, dy = (x - cx) / radius, (y - cy) / radius
        inside = dx * dx + dy * dy < 1
        dz = np.sqrt(np.clip(1 - dx * dx - dy * dy, 0, 1))
        lambert = np.clip(dx * light[0] + dy * light[1] + dz * light[2], 0, 1)
        specular = np.clip(dx * -0.3 + dy * -0.3 + dz * 0.9, 0, 1) ** 40
        ball = albedo * (0.12 + 0.88 * lambert) + 0.5 * specular
        edge = np.clip((1 - np.sqrt(dx * dx + dy * dy)) * radius, 0, 1)  # a pixel's soft edge
        picture = np.where(inside, picture * (1 - edge) + ball * edge, picture)
    return picture


def landscape(rng):
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH].astype(float)
    horizon = 190
    sky = 0.55 + 0.35 * (y / horizon)
    clouds = np.clip(fbm((HEIGHT, WIDTH), rng) * 1.8 - 0.75, 0, 1)
    picture = sky + 0.35 * clouds * (1 - y / horizon)
    ridge_far = horizon - 130 * fbm((HEIGHT, WIDTH), rng, 7, 0.6)[0] + 20
    ridge_near = horizon - 90 * fbm((HEIGHT, WIDTH), rng, 7, 0.5)[0] + 30
    rock = fbm((HEIGHT, WIDTH), rng, 6, 0.65)
    picture = np.where(y > ridge_far, 0.55 + 0.15 * rock - 0.002 * (y - ridge_far), picture)
    picture = np.where(y > ridge_near, 0.22 + 0.2 * rock, picture)
    snow = (y > ridge_far) & (y < ridge_far + 18 * rock) & (y < ridge_near)
    picture = np.where(snow, 0.92, picture)
    # A tree on the left shore: a trunk and a crown of noise.
    leaves = fbm((HEIGHT, WIDTH), rng, 7, 0.7)
    crown = ((x - 95) / 45) ** 2 + ((y - 105) / 70) ** 2 < 0.7 + 1.6 * (leaves - 0.5)
    trunk = (abs(x - 95) < 5) & (y > 150) & (y < horizon)
    picture = np.where(crown | trunk, 0.08 + 0.15 * rock, picture)
    above = picture[:horizon]
    lake = above[::-1][: HEIGHT - horizon] * 0.8 + 0.05
    ripple = np.sin(0.9 * y[horizon:] + 3 * fbm((HEIGHT - horizon, WIDTH), rng, 3)) * 0.04
    picture[horizon:] = lake + ripple
    return picture


def save(picture, path, rng):
    noisy = picture + rng.normal(0, 0.012, picture.shape)  # a sensor's grain
    io.imsave(path, (np.clip(noisy, 0, 1) * 255 + 0.5).astype(np.uint8), check_contrast=False)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "tests/data"
    rng = np.random.default_rng(2026)
    save(still_life(rng), f"{data}/photo-still-life.png", rng)
    save(landscape(rng), f"{data}/photo-landscape.png", rng)


if __name__ == "__main__":
    main()
