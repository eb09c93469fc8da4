"""What sounds are made with. A sound is an array of samples at signal.RATE: one column, or two for music."""
