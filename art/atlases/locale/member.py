"""The words of the online member profile."""

from artkit.controls import tab

TAB = (186, 44)


def frames(tr):
    words = {"a": tr("資料", "资料", "Profile"), "b": tr("戰績", "战绩", "Record"),
             "c": tr("角色", "角色", "Character"), "d": tr("帳號", "账号", "Account")}
    pictures = {}
    for letter, text in words.items():
        pictures[f"membertype{letter}"] = tab(*TAB, text)
        pictures[f"membertype{letter}on"] = tab(*TAB, text, selected=True)
    return pictures
