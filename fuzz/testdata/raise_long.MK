ÉÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ»
º  Name         : Vesna                                                      º
º  Race         : Dwarf                  HitPoints     : 10                  º
º  Alignment    : Lawful Evil            ThAC0         : 18                  º
º  XP           : 6500                   AC            :                     º
º                                        Backstab mult.: 2                   º
º  Class(es)    : Fighter(3),Thief(3)                                        º
º  World        : The Middle Kingdoms                                        º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Attributes   :                     ³  Saving Throws :                     º
º                                     ³                                      º
º  Strength     : 14                  ³  vs. Paral./Poison/Death : 13        º
º  Dexterity    : 15                  ³  vs. Rod/Staff/Wand      : 14        º
º  Constitution : 12                  ³  vs. Petrific./Polymorph : 12        º
º  Intelligence : 10                  ³  vs. Breath Weapon       : 16        º
º  Wisdom       :  7                  ³  vs. Spells              : 15        º
º  Charisma     : 13                  ³                                      º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º Strength      : 14                  ³  Intelligence : 10                   º
º  Hit Prob.        : Normal          ³  # of Languages   :  2               º
º  Damage Adj.      : None            ³  Learn Spell      :  -               º
º  Weight Allow.    :   55            ³  Max. Spell #     :  -               º
º  Max. Press       :  170            ³  Spell Immunity   :  -               º
º  Open Doors       : 8               ³                                      º
º  Bend Bars        : 7%              ³                                      º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Dexterity    : 15                  ³  Wisdom       :  7                   º
º  Reaction Adj.    :  0              ³  Mag. Def. Adj.   : -1               º
º  Missile Adj.     :  0              ³  Spell Failure    :  -               º
º  Defensive Adj.   : -1              ³                                      º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Constitution : 12                  ³  Charisma     : 13                   º
º  Hit Point Adj.   :  0              ³  Max. # Henchmen  :  5               º
º  System Shock     : 80%             ³  Loyalty Base     :  0               º
º  Resurrect. Surv. : 85%             ³  Reaction Adj.    : +1               º
º  Poison Save      : +3              ³                                      º
º  Regeneration     : Nil             ³                                      º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Weapon Proficiencies :             ³  Non-Weapon Proficiencies :          º
º                                     ³                                      º
º  1 Dagger                           ³  1 Riding, Land-Based Wis +3         º
º  1 Sword, Bastard                   ³  2 Religion Wis +0                   º
º  1 Warhammer                        ³  1 Set Snares Dex -1                 º
º  2 Spears (group)                   ³  1 Appraising Int +0                 º
º                                     ³  1 Hunting Wis -1                    º
º                                     ³                                      º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Thieving Skills :                                                         º
º                                                                            º
º  Pick Pockets      :  15                                                   º
º  Open Locks        :  35                                                   º
º  Find/Remove Traps :  30                                                   º
º  Move Silently     :  25                                                   º
º  Hide in Shadows   :  25                                                   º
º  Detect Noise      :  25                                                   º
º  Climb Walls       :  90                                                   º
º  Read Languages    :   5                                                   º
ÇÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¶
º  Notes :                                                                   º
º                                                                            º
º A short, stocky folk of the mountain halls: miners, smiths and stubborn    º
º warriors. Dwarves see in the dark, resist poison and magic, and distrust   º
º the arts of the wizard, which none of them learns.                         º
º A master of arms and armour who lives by strength and training. Only a     º
º fighter may specialise in a weapon; at ninth level he may build a keep     º
º and draw a following of soldiers.                                          º
º A rogue who lives by stealth and skill: picking pockets and locks,         º
º finding traps, moving unseen. A thief strikes twice as hard from           º
º behind, and more so as he gains levels.                                    º
º                                                                            º
ÈÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼
Owes Bram 20 gp.
Spells :
