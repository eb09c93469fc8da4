"""Who has which role id. Their names are the texts "nickname0" to "nickname20" of the language files, and
the game's SoundTable says which of them share a voice."""

from characters import creatures, people

CAST = [
    creatures.ROBOT, creatures.LUCKY_CAT, people.MEI, people.HAO, people.GRANDPA, creatures.PANDA, people.AUNTIE,
    people.GRANDMA, people.STUDENT, people.BOSS, people.BOY, people.SONGSTRESS, creatures.FOX, people.TEA_PICKER,
    creatures.RABBIT, creatures.PUPPY, creatures.FROG, people.GOD_OF_WEALTH, creatures.BLACK_BEAR, people.CHEF,
    creatures.DRAGON,
]
