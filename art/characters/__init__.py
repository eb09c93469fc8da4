"""The cast: one rig (rig.py, face.py, moods.py) dressed as people and animals."""
