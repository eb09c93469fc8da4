"""What the picture sources in art/ are drawn with, and what turns them into files. See docs/art.md."""
